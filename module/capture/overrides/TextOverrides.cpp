/*
 * Draws text, multiline text, attribute definitions and shapes into the capture. Text draws itself
 * through worldDraw while scoped flags in the geometry's state say how it is mirrored; attribute
 * definitions first pass a visibility test. Shapes are placed by a scoped transform and handed to
 * the context as a shape number with a text style. The scopes put the shared state back on the way
 * out.
 */
#include "module/capture/overrides/TextOverrides.h"

#include "module/capture/DrawEntity.h"
#include "module/capture/PdfGiWorldGeometry.h"
#include "module/capture/draw/PdfGiWorldDraw.h"
#include "module/capture/linetypes/LinePatterns.h"
#include "module/text/fonts/TextMeasureHelper.h"
#include "module/text/shx/TextToMText.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/entities/text/AcDbAttributeDefinition.h"
#include "runtime/cad/entities/text/AcDbMText.h"
#include "runtime/cad/entities/text/AcDbShape.h"
#include "runtime/cad/typeset/TextStyles.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/ScopeExit.h"
#include "runtime/system/Text.h"
#include "runtime/system/files/Path.h"

#include <cmath>

namespace sheetwright {
namespace {

bool drawMirrored(PdfGiWorldGeometry& geometry, const AcDbEntity& text, TextMirroring mirroring) {
    const ScopedValue backward(geometry.state.textMirroredX, mirroring.inX);
    const ScopedValue upsideDown(geometry.state.textMirroredY, mirroring.inY);
    return text.worldDraw(*CurrentPdfGiWorldDraw);
}

} // namespace

bool DrawTextEntity(PdfGiWorldGeometry& geometry, const AcDbText& text) {
    return drawMirrored(geometry, text, MirroringOf(text));
}

bool DrawMTextOverride(PdfGiWorldGeometry& geometry, const AcDbMText& text) {
    const ContinuousLinetypeScope solid(geometry.traits);
    return drawMirrored(geometry, text, {});
}

bool DrawAttributeDefinition(PdfGiWorldGeometry& geometry, const AcDbAttributeDefinition& definition) {
    const int mode = geometry.context.database()->attmode();
    // An invisible definition is held back only inside a block: at block depth 0 the normal mode
    // still shows it. The mode for all attributes ignores the flag, and any other mode draws
    // nothing.
    const bool hiddenInBlock = geometry.state.blockDepth > 0 && definition.isInvisible();
    if (mode == AcDb::kAttributesAll || (mode == AcDb::kAttributesNormal && !hiddenInBlock))
        LetDrawItself(definition);
    return true;
}

bool DrawShapeEntity(PdfGiWorldGeometry& geometry, const AcDbShape& shape) {
    std::optional<AcGiTextStyle> style = fromAcDbTextStyle(shape.styleId());
    if (!style)
        return true;

    // The font that stands in for a missing one would show a letter.
    if (!geometry.textMeasure().FindOrLoadShxFont(PathFindFileNameW(style->fileName))) {
        warn("shape not drawn: file \"" + toUtf8(style->fileName) + "\" not found");
        return true;
    }
    style->font = {};
    style->textSize = shape.size();
    // The sign of the width factor moves into a flag: -0.5 gives a scale of 0.5 with backward set.
    style->xScale = std::abs(shape.widthFactor());
    style->backward = shape.widthFactor() < 0;
    style->upsideDown = false;
    style->obliquingAngle = shape.oblique();

    // The rightmost matrix acts first: turn about z, then tilt into the plane of the normal, then
    // move to the position.
    const ModelTransformScope placed(geometry,
                                     AcGeMatrix3d::translation(shape.position().asVector()) *
                                         AcGeMatrix3d::planeToWorld(shape.normal()) *
                                         AcGeMatrix3d::rotation(shape.rotation(), AcGeVector3d::kZAxis));
    // The shape's own frame is in force, in which its thickness rises along z.
    PdfGiSubEntityTraits& traits = geometry.traits;
    // Declared after the transform scope, so it runs before that scope ends. Only the normal is
    // remembered; the thickness is read again at exit.
    const ScopeExit restoreNormal(
        [&, normal = traits.normal()] { traits.setThicknessAndNormal(traits.thickness(), normal); });
    traits.setThicknessAndNormal(traits.thickness(), AcGeVector3d::kZAxis);
    geometry.context.drawPlainText({}, shape.shapeNumber(), *style);
    return true;
}

} // namespace sheetwright

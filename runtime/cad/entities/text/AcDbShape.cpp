/*
 * Draws and measures a shape by tracing its glyph from the shape file through a pen that maps it
 * into the world. Drawing hands the strokes to the geometry, while measuring gathers them into a
 * box.
 */
#include "runtime/cad/entities/text/AcDbShape.h"

#include "formats/shx/ShxTextDrawer.h"
#include "runtime/cad/database/tables/AcDbTextStyleTableRecord.h"
#include "runtime/cad/entities/PlanarEntity.h"
#include "runtime/cad/graphics/AcGiWorldDraw.h"
#include "runtime/cad/typeset/fonts/FontLibrary.h"
#include "runtime/cad/typeset/fonts/PolylinePen.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/Text.h"

#include <cmath>

namespace sheetwright {

RX_DEFINE_CLASS(AcDbShape, AcDbEntity, u"SHAPE");

void AcDbShape::trace(double deviation, std::function<void(std::span<const AcGePoint3d>)> stroke) const {
    const auto* style = objectOf<AcDbTextStyleTableRecord>(styleId_);
    ShxTextDrawer drawer(style ? typeset::findShapeFile(style->fileName()) : nullptr);
    drawer.setHeight(size());

    const AcGeVector3d along = lettering_.direction() * widthFactor();
    // The slant is added along the unit vector of the width, so the width factor does not scale
    // it. With direction X, normal Z, factor 2 and oblique 45°, along is (2,0,0) and stem (1,1,0).
    // With factor -1 the slant flips too: stem is (-1,1,0).
    const AcGeVector3d stem =
        normal().crossProduct(lettering_.direction()) + along.normal() * std::tan(oblique());
    typeset::PolylinePen pen(deviation, std::move(stroke));
    pen.setTransform(AcGeMatrix3d::coordSystem(position(), along, stem, normal()));
    pen.moveTo(drawer.position);
    drawer.drawShape(drawer.findGlyphNormalFirst(shapeNumber_), pen, false);
    pen.moveTo(drawer.position);
}

bool AcDbShape::worldDraw(AcGiWorldDraw& draw) const {
    // A style id that opens no style passes without a warning.
    if (const auto* style = objectOf<AcDbTextStyleTableRecord>(styleId_);
        style && !typeset::findShapeFile(style->fileName()))
        warn("shape not drawn: file \"" + toUtf8(style->fileName()) + "\" not found");
    trace(draw.deviation(),
          [&](std::span<const AcGePoint3d> stroke) { draw.geometry().polyline(stroke, &normal()); });
    return true;
}

std::optional<AcDbExtents> AcDbShape::geomExtents() const {
    constexpr double kRelativeDeviation = 0.001;
    AcDbExtents extents;
    // The tolerance follows the size: 0.005 for a size of 5. A negative size must not make it
    // negative.
    trace(std::abs(size()) * kRelativeDeviation,
          [&](std::span<const AcGePoint3d> stroke) { extents.addExt(boxAround(stroke)); });
    extents.expandBy(normal() * thickness_);
    // Without strokes the box stays invalid and there are no extents.
    return ifValid(extents);
}

Acad::ErrorStatus AcDbShape::transformBy(const AcGeMatrix3d& transform) {
    willChange();
    return lettering_.transformBy(transform) ? Acad::eOk : Acad::eCannotScaleNonUniformly;
}

ResbufChain AcDbShape::dxfGroups() const {
    return planeGroups(normal(), thickness_);
}

} // namespace sheetwright

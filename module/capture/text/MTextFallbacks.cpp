/*
 * Redraws a text as a temporary multiline text. A single-line twin in a style of its own first
 * carries the placement and look, the multiline text is filled from it, and the result is drawn
 * with the properties of the current entity. Drawing can lead back into this code, so a flag
 * shared by the whole process stops the fallback for missing characters from nesting.
 */
#include "module/capture/text/MTextFallbacks.h"

#include "module/capture/PdfGiWorldGeometry.h"
#include "module/capture/overrides/TextOverrides.h"
#include "module/capture/text/PlacedText.h"
#include "module/text/shx/TextToMText.h"
#include "runtime/cad/typeset/TextStyles.h"
#include "runtime/cad/typeset/fonts/Font.h"
#include "runtime/cad/typeset/fonts/FontLibrary.h"
#include "runtime/system/ScopeExit.h"
#include "runtime/system/Text.h"

#include <fmt/format.h>

namespace sheetwright {
namespace {

bool drawingMissingCharacters = false;

/// A single-line text that looks as this one would, in a text style made for it.
AcSmartPtr<AcDbText> makeTwin(const PlacedText& text, std::u16string_view string) {
    AcGiTextStyle style = text.style;
    style.styleName = MakeTextStyleName();
    // The host has fitted the width to a stand-in face, and will do so again for the twin.
    style.xScale /= typeset::fontOf(style).source().widthFactor;
    // The twin has no geometry state to consult, so mirroring that comes from the entity is folded
    // into its style.
    style.backward = text.isBackward();
    style.upsideDown = text.isUpsideDown();
    const AcDbObjectId styleId = toAcDbTextStyle(style, *text.geometry.context.database());

    // The angle is taken about the normal, starting from the normal's perpVector, so a text along
    // that vector has rotation 0.
    const double rotation = text.normal.perpVector().angleTo(text.direction, text.normal);
    AcSmartPtr<AcDbText> twin =
        MakeTempText(text.position, string, styleId, style.textSize, rotation, text.normal);
    twin->setWidthFactor(style.xScale);
    return twin;
}

void drawInPlaceOf(const PlacedText& text, AcDbMText& mtext) {
    if (const AcDbEntity* entity = text.geometry.state.currentEntity)
        mtext.setPropertiesFrom(*entity);
    // This follows the copying of properties, which would otherwise replace the effective colour
    // with the entity's own.
    mtext.setColor(text.geometry.traits.effectiveColor());

    DrawMTextOverride(text.geometry, mtext);
}

// The codes come first and are not closed, so they hold for the whole text. Backslashes and braces
// are escaped to stay literal: an underlined a{b becomes \La\{b, and a tracking of 1.5 adds \T1.5;
// before the characters.
std::u16string contentsFor(const PlacedText& text) {
    std::u16string contents;
    contents += text.style.underlined ? u"\\L" : u"";
    contents += text.style.overlined ? u"\\O" : u"";
    contents += text.style.strikethrough ? u"\\K" : u"";
    if (text.style.trackingPercent != 1)
        contents += fromUtf8(fmt::format("\\T{};", text.style.trackingPercent));
    for (const char16_t character : text.characters) {
        if (character == u'\\' || character == u'{' || character == u'}')
            contents += u'\\';
        contents += character;
    }
    return contents;
}

} // namespace

std::u16string MakeTextStyleName() {
    static int uniqueNameCounter = 0;
    return u"TavenorName-" + fromUtf8(std::to_string(++uniqueNameCounter));
}

void DrawControlCodesViaMText(const PlacedText& text) {
    AcDbMText mtext;
    FillMTextFromText(mtext, *makeTwin(text, text.source));
    drawInPlaceOf(text, mtext);
}

bool DrawTextViaMText(const PlacedText& text) {
    if (drawingMissingCharacters)
        return false;
    const ScopedValue underWay(drawingMissingCharacters, true);

    const std::u16string contents = contentsFor(text);
    AcDbMText mtext;
    CopyTextPlacementToMText(mtext, *makeTwin(text, contents), contents);
    drawInPlaceOf(text, mtext);
    return true;
}

} // namespace sheetwright

#include "runtime/cad/typeset/SingleLineText.h"

#include "formats/text/TextCodes.h"
#include "runtime/cad/database/WorkAhead.h"
#include "runtime/cad/typeset/TextStyles.h"
#include "runtime/cad/typeset/TypesetText.h"
#include "runtime/cad/typeset/fonts/FontLibrary.h"
#include "runtime/cad/typeset/fonts/GlyphRow.h"

#include <cmath>

namespace sheetwright::typeset {

namespace {

/// The axes along which the characters are drawn, mirroring included.
struct GlyphAxes {
    explicit GlyphAxes(const Lettering& lettering) {
        const AcGeVector3d direction = lettering.direction();
        const AcGeVector3d upright = lettering.normal.crossProduct(direction);
        along = lettering.mirroredInX ? -direction : direction;
        up = lettering.mirroredInY ? -upright : upright;
    }

    AcGeVector3d along;
    AcGeVector3d up;
};

void runAlong(Lettering& lettering, const AcGeVector3d& along) {
    const AcGeVector3d direction = lettering.mirroredInX ? -along : along;
    lettering.rotation = lettering.normal.perpVector().angleTo(direction, lettering.normal);
}

/// Aligned text grows until it reaches from its position to the alignment point; fitted text only widens.
void spanBetweenPoints(Lettering& lettering, const SingleLineText& text, const GlyphRow& row) {
    const AcGeVector3d span = text.alignmentPoint - lettering.position;
    const double width = row.width() * lettering.height * lettering.widthFactor;
    if (span.isZeroLength() || width <= 0)
        return;
    runAlong(lettering, span);
    (text.horizontalMode == AcDb::kTextAlign ? lettering.height : lettering.widthFactor) *=
        span.length() / width;
}

/// The point of the text that lies on the alignment point, for a text height of 1.
AcGeVector2d anchorOf(const SingleLineText& text, const GlyphRow& row) {
    if (text.horizontalMode == AcDb::kTextMid)
        return {row.width() / 2, row.ink().isValid() ? row.ink().center().y : 0.5};

    const double x = text.horizontalMode == AcDb::kTextCenter  ? row.width() / 2
                     : text.horizontalMode == AcDb::kTextRight ? row.width()
                                                               : 0;
    switch (text.verticalMode) {
    case AcDb::kTextBottom:
        return {x, -row.font().descent()};
    case AcDb::kTextVertMid:
        return {x, 0.5};
    case AcDb::kTextTop:
        return {x, 1};
    default:
        return {x, 0};
    }
}

/// A vertical text hangs from its position, and can only be moved along its column.
AcGeVector2d verticalAnchorOf(const SingleLineText& text, const GlyphRow& row) {
    const bool centered = text.horizontalMode == AcDb::kTextCenter || text.horizontalMode == AcDb::kTextMid;
    return {0, centered ? -row.width() / 2 : text.horizontalMode == AcDb::kTextRight ? -row.width() : 0};
}

Lettering align(const SingleLineText& text, const AcGiTextStyle& style, const GlyphRow& row) {
    Lettering lettering = text.lettering;
    lettering.widthFactor *= row.font().source().widthFactor;
    lettering.mirroredInX |= style.backward;
    lettering.mirroredInY |= style.upsideDown;
    if (!text.isAligned())
        return lettering;

    const bool vertical = row.font().isVertical();
    if (text.horizontalMode == AcDb::kTextAlign || text.horizontalMode == AcDb::kTextFit) {
        if (!vertical)
            spanBetweenPoints(lettering, text, row);
        return lettering;
    }
    const AcGeVector2d anchor =
        (vertical ? verticalAnchorOf(text, row) : anchorOf(text, row)) * lettering.height;
    const GlyphAxes axes(lettering);
    const double along = anchor.x * lettering.widthFactor + anchor.y * std::tan(lettering.oblique);
    lettering.position = text.alignmentPoint - axes.along * along - axes.up * anchor.y;
    return lettering;
}

/// The place and the ink of the row in the text's plane, which are all that the extents need. The style takes
/// the size, the slant and the mirroring that the row is drawn with.
TypesetText frameOf(const SingleLineText& text, const GlyphRow& row, AcGiTextStyle& style) {
    const Lettering lettering = align(text, style, row);
    style.textSize = lettering.height;
    style.xScale = lettering.widthFactor;
    style.obliquingAngle = lettering.oblique;
    style.backward = lettering.mirroredInX;
    style.upsideDown = lettering.mirroredInY;

    const GlyphAxes axes(lettering);
    return {
        .toWorld = AcGeMatrix3d::coordSystem(lettering.position, axes.along, axes.up, lettering.normal),
        .normal = lettering.normal,
        .direction = lettering.direction(),
        .ink = sizedInk(row.inkWithLines(style), style, {}),
    };
}

TypesetText layOutIn(const SingleLineText& text, std::u16string_view shown, AcGiTextStyle style,
                     const GlyphRow& row) {
    TypesetText typeset = frameOf(text, row, style);
    if (row.needsOtherFonts())
        row.appendFragments(typeset, style, {}, std::nullopt);
    else
        typeset.fragments.push_back({.text = std::u16string(shown), .style = std::move(style), .raw = false});
    return typeset;
}

/// The texts that one scan asks for their work seldom change style, and their styles cannot change meanwhile.
struct StyleOfScan {
    std::uint64_t scan = 0;
    AcDbObjectId styleId;
    const DetachedStyle* detached = nullptr;
    std::shared_ptr<const void> owner;
};

const StyleOfScan& styleOfScan(AcDbObjectId styleId) {
    static thread_local StyleOfScan last;
    const std::uint64_t scan = WorkAhead::scanNumber();
    if (scan == 0 || scan != last.scan || styleId != last.styleId) {
        AcGiTextStyle style = textStyleOrStandard(styleId);
        const Font* font = knownFontOf(style);
        auto detached = std::make_shared<const DetachedStyle>(std::move(style), font);
        last = {.scan = scan, .styleId = styleId, .detached = detached.get(), .owner = std::move(detached)};
    }
    return last;
}

} // namespace

bool Lettering::transformBy(const AcGeMatrix3d& transform) {
    const GlyphAxes axes(*this);
    const AcGeVector3d along = transform * axes.along;
    const AcGeVector3d stem = transform * (axes.up + axes.along * std::tan(oblique));
    const AcGeVector3d across = along.crossProduct(stem);
    const double heightScale = across.length() / along.length();
    if (!(heightScale > 0) || !std::isfinite(heightScale))
        return false;

    position = transform * position;
    normal = (mirroredInX == mirroredInY ? across : -across).normal();
    runAlong(*this, along.normal());
    height *= heightScale;
    widthFactor *= along.length() / heightScale;
    oblique = std::atan(stem.dotProduct(along.normal()) / heightScale);
    return true;
}

Lettering alignedLettering(const SingleLineText& text) {
    if (!text.isAligned())
        return text.lettering;
    const AcGiTextStyle style = textStyleOrStandard(text.styleId);
    const Font& font = fontOf(style);
    Lettering lettering = align(text, style, GlyphRow(font, text.string, false));
    lettering.widthFactor /= font.source().widthFactor; // whoever sets the text applies it anew
    return lettering;
}

TypesetText layOut(const SingleLineText& text, std::u16string_view shown) {
    AcGiTextStyle style = textStyleOrStandard(text.styleId);
    const GlyphRow row(fontOf(style), shown, false);
    return layOutIn(text, shown, std::move(style), row);
}

// A worker may make a layout only from what nothing changes while it works: the text, the style as found
// for it, and a font's shapes, loaded for good, with glyphs that were measured already. So the style and
// the font are found here, on the drawing's thread, and only a font that was chosen already will do, since
// choosing one may warn: the text whose layout chooses it goes first. A face is never used there: its glyphs
// are FreeType's, whose faces no two threads may share. A character whose glyph is not ready, because it was
// never measured or because the font lacks it and another stands in, sends the text back to the drawing's
// thread, where it warns as it always did.
SharedDetachedStyle detachedStyle(const SingleLineText& text) {
    const StyleOfScan& style = styleOfScan(text.styleId);
    const Font* font = style.detached->font;
    if (font && (!font->source().shapes || font->source().face))
        return {};
    return {.style = style.detached, .owner = &style.owner};
}

std::optional<TypesetText> layOutDetached(const SingleLineText& text, const DetachedStyle& style) {
    const std::optional<GlyphRow> row = GlyphRow::ofMeasuredOwnGlyphs(*style.font, text.string, false);
    if (!row)
        return std::nullopt;
    return layOutIn(text, text.string, style.style, *row);
}

std::optional<TypesetText> frameDetached(const SingleLineText& text, const DetachedStyle& style) {
    const std::optional<GlyphRow> row = GlyphRow::ofMeasuredOwnGlyphs(*style.font, text.string, false);
    if (!row)
        return std::nullopt;
    AcGiTextStyle lettered = style.style;
    return frameOf(text, *row, lettered);
}

} // namespace sheetwright::typeset

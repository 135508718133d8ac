/*
 * Turns a line of text into strokes and filled contours in world coordinates. The entry point
 * builds a frame from the position, direction, mirroring and slant, then chooses by the kind of
 * font. Shape fonts go through the SHX drawer, whose pen hands polylines to the tracer. Faces are
 * laid out as a row, and each character's outline is flattened into chords and filled, with
 * underlines and the like stroked afterwards. The callbacks that a text needs must be set, since
 * calling an empty std::function throws.
 */
#include "runtime/cad/typeset/TextTracing.h"

#include "formats/shx/ShxTextDrawer.h"
#include "runtime/cad/typeset/fonts/FontLibrary.h"
#include "runtime/cad/typeset/fonts/GlyphRow.h"
#include "runtime/cad/typeset/fonts/PolylinePen.h"
#include "runtime/engines/faces/Face.h"

#include <algorithm>
#include <cmath>

namespace sheetwright::typeset {

namespace {

using Contour = std::vector<AcGePoint3d>;

std::uint32_t linesOf(const AcGiTextStyle& style) {
    std::uint32_t lines = 0;
    for (const auto& [isOn, line] :
         {std::pair(style.underlined, kUnderline), std::pair(style.overlined, kOverline),
          std::pair(style.strikethrough, kStrikeThrough)})
        lines |= isOn ? std::uint32_t{line} : 0;
    return lines;
}

// Appends a cubic Bézier curve as chords, starting from the contour's last point, so the contour
// must not be empty.
void appendCurve(Contour& contour, const AcGePoint3d& second, const AcGePoint3d& third,
                 const AcGePoint3d& end, double deviation) {
    constexpr double kMostChords = 16;
    // A copy, since adding points below may move the contour's storage.
    const AcGePoint3d start = contour.back();
    // The second differences of the control points bound how sharply the curve bends. With n
    // chords the error is at most 0.75 * bend / n², which is solved for n: a bend of 0.012 and a
    // deviation of 0.001 give the root of 9, so 3 chords.
    const double bend =
        std::max(((start - second) + (third - second)).length(), ((second - third) + (end - third)).length());
    const double needed = std::sqrt(0.75 * bend / deviation);
    // Written so that an infinite or NaN count, as a deviation of zero gives, fails the comparison
    // and takes the cap instead of reaching the cast. A straight curve still gets one chord. At
    // the cap, the error may exceed the deviation.
    const int chords =
        static_cast<int>(needed < kMostChords ? std::max(std::ceil(needed), 1.0) : kMostChords);
    // Starts at 1 because the contour already holds the start point.
    for (int index = 1; index <= chords; ++index) {
        const double t = double(index) / chords;
        const AcGePoint3d middle = interpolate(second, third, t);
        contour.push_back(interpolate(interpolate(interpolate(start, second, t), middle, t),
                                      interpolate(middle, interpolate(third, end, t), t), t));
    }
}

std::vector<Contour> contoursOf(const Face& face, char32_t character, const AcGeMatrix3d& emToWorld,
                                double deviation) {
    const auto place = [&](OutlineStep::Point point) { return emToWorld * AcGePoint3d(point.x, point.y, 0); };
    std::vector<Contour> contours;
    for (const OutlineStep& step : face.outlineOf(face.glyphOf(character))) {
        // An outline that does not begin with a move still opens a contour, so the other branches
        // can rely on there being a last one.
        if (step.kind == OutlineStep::Kind::MoveTo || contours.empty())
            contours.push_back({place(step.end)});
        else if (step.kind == OutlineStep::Kind::LineTo)
            contours.back().push_back(place(step.end));
        else
            appendCurve(contours.back(), place(step.control1), place(step.control2), place(step.end),
                        deviation);
    }
    return contours;
}

// The drawer takes the height, the width and the line flags, so `toWorld` comes unscaled and the
// lines are not traced separately here.
void traceShapes(const TextTracer& tracer, const Font& font, const AcGeMatrix3d& toWorld,
                 std::u16string_view text, bool raw, const AcGiTextStyle& style) {
    ShxTextDrawer drawer(font.source().shapes, font.source().bigShapes);
    drawer.setHeight(style.textSize);
    drawer.widthFactor = style.xScale;
    drawer.lineFlags = linesOf(style);
    drawer.tracking = style.trackingPercent;
    PolylinePen pen(tracer.deviation, tracer.stroke);
    pen.setTransform(toWorld);
    DrawShxText(drawer, text, pen, font.isVertical(), raw);
}

/// `toWorld` takes a row of height 1.
void traceLines(const TextTracer& tracer, const GlyphRow& row, const AcGeMatrix3d& toWorld,
                std::uint32_t styleLines) {
    const std::vector<GlyphRow::Entry>& entries = row.entries();
    for (const auto& [line, y] :
         {std::pair(kUnderline, -0.2), std::pair(kOverline, 1.2), std::pair(kStrikeThrough, 0.5)}) {
        const auto hasLine = [&, bit = line](const GlyphRow::Entry& entry) {
            return ((entry.lines | styleLines) & bit) != 0;
        };
        // Neighbouring characters with the line share one stroke. With offsets 0, 1, 2 and 3 and
        // an underline on the middle two, it runs from 1 to 3. A run that reaches the last
        // character ends at the row's advance.
        for (auto first = std::ranges::find_if(entries, hasLine); first != entries.end();) {
            const auto end = std::find_if_not(first, entries.end(), hasLine);
            const AcGePoint3d ends[] = {
                toWorld * AcGePoint3d(first->offset, y, 0),
                toWorld * AcGePoint3d(end == entries.end() ? row.advance() : end->offset, y, 0)};
            tracer.stroke(ends);
            first = std::find_if(end, entries.end(), hasLine);
        }
    }
}

void traceOutlines(const TextTracer& tracer, const Font& font, AcGeMatrix3d toWorld, std::u16string_view text,
                   bool raw, const AcGiTextStyle& style) {
    // From here on the row has height 1. A text size of 2.5 and a width factor of 0.8 scale x by 2
    // and y by 2.5.
    toWorld = toWorld * AcGeMatrix3d::scaling(AcGeScale3d{style.textSize * style.xScale, style.textSize, 1});

    const GlyphRow row(font, text, raw, style.trackingPercent);
    for (const GlyphRow::Entry& entry : row.entries()) {
        // The glyph may come from another font than the text's, and its outline and metrics must
        // then come from that font too.
        const Font& lender = *entry.glyph->font;
        const Face& face = *lender.source().face;
        // In a vertical font the offsets run down the column.
        const AcGeVector2d pen =
            font.isVertical() ? AcGeVector2d(0, -entry.offset) : AcGeVector2d(entry.offset, 0);
        const AcGeVector2d origin =
            pen + lender.outlineOrigin(entry.character).asVector() * entry.glyph->size;
        // Applied from right to left: the outline is scaled until its cap height equals the
        // glyph's size, moved to its place in the row, then taken to the world.
        const AcGeMatrix3d emToWorld = toWorld * AcGeMatrix3d::translation(AcGeVector3d(origin)) *
                                       AcGeMatrix3d::scaling(entry.glyph->size / face.metrics().capHeight);
        // A character without an outline, such as a space, fills nothing, but the offsets of those
        // after it still allow for it.
        if (const auto contours = contoursOf(face, entry.character, emToWorld, tracer.deviation);
            !contours.empty())
            tracer.fill(contours);
    }
    if (!font.isVertical())
        traceLines(tracer, row, toWorld, linesOf(style));
}

} // namespace

void TextTracer::trace(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                       std::u16string_view text, bool raw, const AcGiTextStyle& style) const {
    const AcGeVector3d along = direction.normal() * (style.backward ? -1 : 1);
    // Taken from the direction before mirroring, so that backward text is not turned upside down
    // as well.
    const AcGeVector3d up = normal.crossProduct(direction).normal() * (style.upsideDown ? -1 : 1);
    const AcGeMatrix3d toWorld =
        AcGeMatrix3d::coordSystem(position, along, up + along * std::tan(style.obliquingAngle), normal);

    const Font& font = fontOf(style);
    // Shapes are tried first, so a font that has both is stroked, and one that has neither draws
    // nothing.
    if (font.source().shapes)
        traceShapes(*this, font, toWorld, text, raw, style);
    else if (font.source().face)
        traceOutlines(*this, font, toWorld, text, raw, style);
}

} // namespace sheetwright::typeset

/*
 * Turns single-line and multiline text into lines of placed characters. Both kinds are first laid
 * out as fragments of one format. The glyph rows of all fragments are built before the first line
 * is, since the descent they share is known only once the last row has been measured.
 */
#include "module/plotroute/text/HiddenTextLine.h"

#include "runtime/cad/entities/text/AcDbMText.h"
#include "runtime/cad/entities/text/AcDbText.h"
#include "runtime/cad/typeset/fonts/FontLibrary.h"
#include "runtime/cad/typeset/fonts/GlyphRow.h"

#include <algorithm>
#include <cmath>

namespace sheetwright {
namespace {

HiddenTextLine collectFragmentLine(const typeset::TypesetText& text, const typeset::Fragment& fragment,
                                   const typeset::GlyphRow& row, double descent) {
    const AcGiTextStyle& style = fragment.style;
    const AcGeVector3d along = text.toWorld.xAxis() * style.textSize;
    // The slant shears the up vector along the baseline: at 45 degrees the tangent is 1, and the
    // top moves by one whole `textSize`.
    const AcGeVector3d up = text.toWorld.yAxis() * style.textSize + along * std::tan(style.obliquingAngle);

    HiddenTextLine line{
        .direction = along * style.xScale, .up = up, .descent = descent, .tracking = style.trackingPercent};
    AcGePoint3d start = text.inWorld(fragment.position);
    // A column reads downwards, and its characters hang from their middle.
    if (row.font().isVertical()) {
        start -= line.direction / 2;
        // The new line is complete before it is assigned, so `up` still gets the old direction.
        // Descent and tracking go back to their defaults, 0 and 1.
        line = {.direction = -up, .up = line.direction};
    }
    for (const typeset::GlyphRow::Entry& entry : row.entries())
        line.chars.push_back({start + line.direction * entry.offset, entry.advance, entry.character});
    return line;
}

// All lines reach as far down as the lowest ink of any, so that a change of format does not part a word.
std::vector<HiddenTextLine> collectLines(const typeset::TypesetText& text) {
    std::vector<typeset::GlyphRow> rows;
    double descent = 0;
    for (const typeset::Fragment& fragment : text.fragments) {
        const typeset::GlyphRow& row = rows.emplace_back(typeset::fontOf(fragment.style), fragment.text,
                                                         fragment.raw, fragment.style.trackingPercent);
        // Ink below the baseline has a negative y: a lowest point of -0.2 gives a descent of 0.2.
        if (row.ink().isValid())
            descent = std::max(descent, -row.ink().minPoint().y);
    }

    std::vector<HiddenTextLine> lines;
    // Rows and fragments share their index. A row without valid ink gets no line.
    for (std::size_t index = 0; index < rows.size(); ++index)
        if (rows[index].ink().isValid())
            lines.push_back(collectFragmentLine(text, text.fragments[index], rows[index], descent));
    return lines;
}

} // namespace

std::vector<HiddenTextLine> CollectTextEntityLines(const AcDbEntity& entity) {
    if (const AcDbText* text = AcDbText::cast(&entity))
        return collectLines(text->layOut());
    if (const AcDbMText* text = AcDbMText::cast(&entity))
        return collectLines(typeset::layOut(text->data()));
    return {};
}

} // namespace sheetwright

#include "module/plotroute/text/HiddenTextLine.h"

#include "runtime/cad/entities/text/AcDbMText.h"
#include "runtime/cad/entities/text/AcDbText.h"
#include "runtime/cad/typeset/fonts/FontLibrary.h"
#include "runtime/cad/typeset/fonts/GlyphRow.h"

#include <cmath>

namespace sheetwright {
namespace {

HiddenTextLine collectFragmentLine(const typeset::TypesetText& text, const typeset::Fragment& fragment) {
    const AcGiTextStyle& style = fragment.style;
    const typeset::GlyphRow row(typeset::fontOf(style), fragment.text, fragment.raw);
    const AcGeVector3d along = text.toWorld.xAxis() * style.textSize;
    const AcGeVector3d up = text.toWorld.yAxis() * style.textSize + along * std::tan(style.obliquingAngle);

    HiddenTextLine line{.direction = along * style.xScale, .up = up, .descent = row.font().descent()};
    AcGePoint3d start = text.inWorld(fragment.position);
    // A column reads downwards, and its characters hang from their middle.
    if (row.font().isVertical()) {
        start -= line.direction / 2;
        line = {.direction = -up, .up = line.direction};
    }
    for (const typeset::GlyphRow::Entry& entry : row.entries())
        line.chars.push_back({start + line.direction * entry.offset, entry.glyph->advance, entry.character});
    return line;
}

std::vector<HiddenTextLine> collectLines(const typeset::TypesetText& text) {
    std::vector<HiddenTextLine> lines;
    for (const typeset::Fragment& fragment : text.fragments)
        if (fragment.text.find_first_not_of(u' ') != std::u16string::npos)
            lines.push_back(collectFragmentLine(text, fragment));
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

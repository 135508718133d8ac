/*
 * Builds small drawings that expand enormously. Each block from "1" to "10" inserts the one below
 * it ten times, so the single insert of "10" stands for 10^10 copies of the innermost entities.
 */
#include "tests/support/Hostile.h"

#include <algorithm>

namespace sheetwright::test {

Drawing tenfoldNest(const Entities& innermost, Scales scales) {
    Drawing drawing;
    drawing.block("0", innermost);
    for (int level = 1; level <= 10; ++level) {
        Entities references;
        for (int i = 0; i < 10; ++i) {
            // Gives all hundred references different stretches: level 1 starts at 1 + 0.37 / 997.
            const double stretch = scales == Scales::Distinct ? 1 + (i + 0.37 * level) / 997 : 1;
            references.push_back(insert(std::to_string(level - 1), {{0.1 * i, 0}, 0, {stretch, 1, 1}}));
        }
        drawing.block(std::to_string(level), references);
    }
    return drawing.add(insert("10"));
}

Entity patternHatch(const Vertices& loop, double spacing, const std::vector<double>& dashes) {
    Entity hatch = solidHatch({loop}).with({{78, 1}, {53, 0.0}, {45, 0.0}, {46, spacing}});
    // Relies on `solidHatch` writing groups 2 and 70, since the result of the search isn't
    // checked.
    std::ranges::find(hatch.tags, 2, &Tag::code)->value = "LINES";
    std::ranges::find(hatch.tags, 70, &Tag::code)->value = "0";
    for (const double dash : dashes)
        hatch.tags.emplace_back(49, dash);
    return hatch;
}

} // namespace sheetwright::test

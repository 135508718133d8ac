// The order in which the characters of a line are seen, by the Unicode bidirectional algorithm, and the
// characters whose look depends on their neighbours.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace sheetwright {

/// Characters of one direction, side by side in the line as it is stored.
struct DirectionalRun {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool rightToLeft = false;
};

/// Of a script written from right to left, or a mark that turns the direction.
bool isRightToLeft(char32_t character);

/// Of a script whose letters join, change their form or move with their neighbours, or are written from
/// right to left. Text without them is drawn a glyph to a character, from left to right.
bool needsShaping(char32_t character);

template <class Text>
bool anyNeedsShaping(const Text& text) {
    for (const auto character : text)
        if (needsShaping(character))
            return true;
    return false;
}

/// The runs of a line from left to right on the page. A line whose first strong character is written from
/// right to left reads from the right.
std::vector<DirectionalRun> visualRuns(std::u32string_view line);

} // namespace sheetwright

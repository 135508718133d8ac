/*
 * Splits a line into runs of one direction and puts them in the order in which they are seen.
 * FriBidi gives each character an embedding level, neighbours of equal level form a run, and the
 * runs are then reversed level by level. A line without right-to-left characters, one that is too
 * long, or one for which FriBidi fails comes back as a single left-to-right run. Two range tables
 * decide which characters count as right-to-left or need shaping.
 */
#include "runtime/system/TextDirection.h"

#include "runtime/system/Limits.h"

#include <fribidi.h>

#include <algorithm>
#include <span>

namespace sheetwright {
namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// The first entry has to stay the lowest of both tables: its start is the quick test that lets
// Latin text pass without a search.
constexpr Range kRightToLeft[] = {
    {0x0590, 0x08FF}, {0x200F, 0x200F}, {0x202B, 0x202B},   {0x202E, 0x202E},   {0x2067, 0x2067},
    {0xFB1D, 0xFDFF}, {0xFE70, 0xFEFF}, {0x10800, 0x10FFF}, {0x1E800, 0x1EFFF},
};

/// Brahmic scripts, those of South-East Asia, Mongolian, and the marks that combine with any letter.
constexpr Range kContextual[] = {
    {0x0900, 0x0DFF}, {0x0E00, 0x0FFF}, {0x1000, 0x109F},   {0x1700, 0x18AF},
    {0x1900, 0x1AFF}, {0x1B00, 0x1C4F}, {0xA800, 0xA8FF},   {0xA900, 0xA9FF},
    {0xAA00, 0xAAFF}, {0xABC0, 0xABFF}, {0x11000, 0x11FFF},
};

bool inRanges(char32_t character, std::span<const Range> ranges) {
    return std::ranges::any_of(ranges, [&](Range r) { return character >= r.first && character <= r.last; });
}

std::vector<FriBidiLevel> levelsOf(std::u32string_view line) {
    const auto length = static_cast<FriBidiStrIndex>(line.size());
    const auto* characters = reinterpret_cast<const FriBidiChar*>(line.data());
    std::vector<FriBidiCharType> types(line.size());
    std::vector<FriBidiBracketType> brackets(line.size());
    std::vector<FriBidiLevel> levels(line.size());
    fribidi_get_bidi_types(characters, length, types.data());
    fribidi_get_bracket_types(characters, length, types.data(), brackets.data());
    // Neutral, so the first strong character of the line sets its base direction.
    FriBidiParType base = FRIBIDI_PAR_ON;
    // Zero means failure; the empty result then makes the caller keep the stored order.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &base, levels.data()) == 0)
        return {};
    return levels;
}

/// Each run reverses with those beside it that are at least as deep, from the deepest level up.
void reorder(std::vector<DirectionalRun>& runs, std::vector<FriBidiLevel>& runLevels) {
    const FriBidiLevel deepest = *std::ranges::max_element(runLevels);
    // The lowest odd level at or above the smallest: 0 and 1 give 1, 2 gives 3. Below it nothing
    // is left to reverse.
    const FriBidiLevel lowestOdd = *std::ranges::min_element(runLevels) | 1;
    // Runs A B C D E at levels 0 1 2 1 0: level 2 reverses C alone, level 1 turns B C D into D C
    // B, and the result is A D C B E. The levels move along with their runs, or the next pass
    // would group the wrong ones.
    for (FriBidiLevel level = deepest; level >= lowestOdd; --level) {
        for (std::size_t first = 0; first < runs.size();) {
            if (runLevels[first] < level) {
                ++first;
                continue;
            }
            std::size_t end = first;
            while (end < runs.size() && runLevels[end] >= level)
                ++end;
            std::reverse(runs.begin() + first, runs.begin() + end);
            std::reverse(runLevels.begin() + first, runLevels.begin() + end);
            first = end;
        }
    }
}

} // namespace

bool isRightToLeft(char32_t character) {
    return character >= kRightToLeft[0].first && inRanges(character, kRightToLeft);
}

bool needsShaping(char32_t character) {
    return character >= kRightToLeft[0].first &&
           (inRanges(character, kContextual) || inRanges(character, kRightToLeft));
}

std::vector<DirectionalRun> visualRuns(std::u32string_view line) {
    if (line.empty())
        return {};
    const bool ordered =
        line.size() <= limits::kMaxOrderedLineLength && std::ranges::any_of(line, isRightToLeft);
    std::vector<FriBidiLevel> levels = ordered ? levelsOf(line) : std::vector<FriBidiLevel>{};
    if (levels.empty())
        return {{0, line.size(), false}};

    std::vector<DirectionalRun> runs;
    std::vector<FriBidiLevel> runLevels;
    for (std::size_t first = 0; first < line.size();) {
        std::size_t end = first + 1;
        while (end < line.size() && levels[end] == levels[first])
            ++end;
        // An odd level reads from right to left. Two Latin letters before two Hebrew ones have
        // levels 0 0 1 1 and give the runs 0 to 2 and 2 to 4, the end not included.
        runs.push_back({first, end, (levels[first] & 1) != 0});
        runLevels.push_back(levels[first]);
        first = end;
    }
    reorder(runs, runLevels);
    return runs;
}

} // namespace sheetwright

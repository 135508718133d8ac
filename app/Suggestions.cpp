#include "app/Suggestions.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace sheetwright {
namespace {

/// Farther than this, a name is no longer taken for a slip of the fingers.
constexpr std::size_t kMostSlips = 2;

/// The edits that make one word of the other, where swapping two neighbours is one edit.
std::size_t editDistance(std::string_view from, std::string_view to) {
    std::vector<std::vector<std::size_t>> cost(from.size() + 1, std::vector<std::size_t>(to.size() + 1));
    for (std::size_t i = 0; i <= from.size(); ++i)
        cost[i][0] = i;
    std::iota(cost[0].begin(), cost[0].end(), 0);
    for (std::size_t i = 1; i <= from.size(); ++i)
        for (std::size_t j = 1; j <= to.size(); ++j) {
            const std::size_t change = from[i - 1] == to[j - 1] ? 0 : 1;
            cost[i][j] = std::min({cost[i - 1][j] + 1, cost[i][j - 1] + 1, cost[i - 1][j - 1] + change});
            if (i > 1 && j > 1 && from[i - 1] == to[j - 2] && from[i - 2] == to[j - 1])
                cost[i][j] = std::min(cost[i][j], cost[i - 2][j - 2] + 1);
        }
    return cost[from.size()][to.size()];
}

} // namespace

std::string unknownArgument(std::string_view kind, std::string_view typed,
                            std::span<const std::string> known) {
    // The value that follows an equals sign is no part of the name.
    const std::string_view name = typed.substr(0, typed.find('='));
    const std::string* nearest = nullptr;
    std::size_t distance = kMostSlips + 1;
    for (const std::string& candidate : known)
        if (const std::size_t edits = editDistance(name, candidate); edits < distance) {
            distance = edits;
            nearest = &candidate;
        }
    // A short name is near every other short one.
    if (nearest && distance * 2 >= nearest->size())
        nearest = nullptr;
    return nearest ? fmt::format("unknown {} {}; did you mean {}?", kind, name, *nearest)
                   : fmt::format("unknown {} {}", kind, name);
}

} // namespace sheetwright

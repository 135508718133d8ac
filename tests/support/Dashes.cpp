/*
 * Turns each subpath of a page into the stretches of x it inks, sorts them, joins those that touch
 * and prints them in model units, so that dashes left to the viewer and dashes drawn as pieces
 * give the same text.
 */
#include "tests/support/Dashes.h"

#include <numeric>
#include <sstream>

namespace sheetwright::test {
namespace {

using Stretch = std::pair<double, double>;

void addDashes(const Path& path, const Subpath& subpath, std::vector<Stretch>& stretches) {
    const auto [left, right] = std::ranges::minmax(subpath.points, {}, &Point::x);
    // A filled or undashed path is inked over its whole extent.
    if (path.dashes.empty() || path.filled) {
        stretches.emplace_back(left.x, right.x);
        return;
    }
    const double period = std::accumulate(path.dashes.begin(), path.dashes.end(), 0.0);
    // Starts left of the path and clips. With dashes 6 and 3, phase 2 and the left end at 0, x
    // starts at -11, and the dash from -2 to 4 gives 0 to 4.
    double x = left.x - path.dashPhase - period;
    for (std::size_t i = 0; x <= right.x; ++i) {
        const double end = x + path.dashes[i % path.dashes.size()];
        if (i % 2 == 0 && end >= left.x)
            stretches.emplace_back(std::max(x, left.x), std::min(end, right.x));
        x = end;
    }
}

double inModel(double pageX) {
    // Adding 0.0 turns a negative zero into a plain one, which would otherwise print as "-0".
    return std::round((pageX - model(0, 0).x) / kPointsPerMillimetre * 100) / 100 + 0.0;
}

} // namespace

std::string dashesAlongX(const Page& page) {
    std::vector<Stretch> stretches;
    for (const Path& path : page.paths())
        for (const Subpath& subpath : path.subpaths)
            addDashes(path, subpath, stretches);
    std::ranges::sort(stretches);

    std::ostringstream text;
    for (std::size_t i = 0; i < stretches.size();) {
        text << (i > 0 ? " " : "");
        auto [from, to] = stretches[i];
        // Gaps up to 0.02 points are bridged, which absorbs rounding where pieces meet.
        for (++i; i < stretches.size() && stretches[i].first <= to + 0.02; ++i)
            to = std::max(to, stretches[i].second);
        text << inModel(from);
        if (inModel(to) != inModel(from))
            text << '-' << inModel(to);
    }
    return text.str();
}

} // namespace sheetwright::test

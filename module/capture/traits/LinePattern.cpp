/*
 * Folds the signed lengths of a linetype, where a negative one is a gap, into an array whose
 * places alternate between dash and gap. The check for whether everything fits walks the same
 * places without adding up lengths, so both have to share one placing rule. Plot style dashes go
 * the other way, from points back to linetype units.
 */
#include "module/capture/traits/LinePattern.h"

#include "formats/plotstyles/PlotStyleEntry.h"
#include "runtime/cad/database/tables/AcDbLinetypeTableRecord.h"
#include "runtime/system/Diagnostics.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sheetwright {
namespace {

constexpr std::size_t kMaxElements = 10;
constexpr double kLongestValue = 32766;
constexpr folium::Fixed kTooFineToSee = 32;

/// Dashes and dots go to the even places and gaps to the odd ones. The first dash or the last gap stays zero
/// when the linetype has none there.
std::size_t placeOf(bool isGap, std::size_t place) {
    // The place moves on only when the kind changes. A gap met at place 0 goes to 1, a second gap
    // stays at 1 and is added there, and the next dash goes to 2.
    return isGap != (place % 2 == 1) ? place + 1 : place;
}

} // namespace

bool DashArrayHoldsAll(const AcDbLinetypeTableRecord& linetype) {
    std::size_t place = 0;
    for (const AcDbLinetypeDash& dash : linetype.dashes())
        place = placeOf(dash.length < 0, place);
    // The count is rounded up to whole pairs: a last place of 2 needs 4 elements. Place 9 needs 10
    // and fits, place 10 needs 12 and does not.
    return (place | 1) + 1 <= kMaxElements;
}

folium::LinePattern BuildLinePattern(const AcDbLinetypeTableRecord& linetype, double toPoints) {
    if (linetype.dashes().empty())
        return {};

    std::array<double, kMaxElements> lengths{};
    std::size_t place = 0;
    for (const AcDbLinetypeDash& dash : linetype.dashes()) {
        place = placeOf(dash.length < 0, place);
        // The place grows by one at most, so the test for equality cannot be jumped over.
        if (place == lengths.size())
            break;
        lengths[place] += std::abs(dash.length * toPoints);
    }

    folium::LinePattern pattern;
    // After an early break the place is 10, which would give 12, so the count is held to the
    // array's size.
    pattern.count = static_cast<std::uint32_t>(std::min((place | 1) + 1, lengths.size()));
    for (std::size_t i = 0; i < pattern.count; ++i)
        pattern.values[i] = folium::floatToFixed(std::min(lengths[i], kLongestValue));
    // Lengths that were all zero to begin with, as in a linetype of nothing but dots, give no
    // warning.
    if (std::ranges::max(pattern.values) == 0 && std::ranges::max(lengths) > 0)
        warnOnce("linetype with vanishingly short dashes drawn solid");
    return std::ranges::max(pattern.values) > kTooFineToSee ? pattern : folium::LinePattern{};
}

void SetPlotStyleLinetype(AcDbLinetypeTableRecord& linetype, std::int32_t plotStyleLinetype,
                          double toPoints) {
    // A scale of zero or less gives no dashes, which avoids the division below and leaves a
    // linetype that is drawn solid.
    const std::span<const double> inPoints =
        toPoints > 0 ? plotStyleDashes(plotStyleLinetype) : std::span<const double>();
    std::vector<AcDbLinetypeDash> dashes(inPoints.size());
    // BuildLinePattern multiplies by the same factor again: 6 points at a factor of 2 are stored
    // as 3.
    for (std::size_t i = 0; i < dashes.size(); ++i)
        dashes[i].length = inPoints[i] / toPoints;
    linetype.setDashes(std::move(dashes));
}

} // namespace sheetwright

/*
 * Works out where a linetype's repetitions fall on a curve and passes each stroke to a visitor.
 * The centring and fitting functions make a layout, `part` narrows it to a stretch, and
 * `forEachDash` walks it. They divide by the pattern's length, so `canCover` has to accept the
 * pattern first.
 */
#include "runtime/cad/entities/strokes/DashLayout.h"

#include "runtime/system/Limits.h"
#include "runtime/system/WorkBudget.h"

#include <algorithm>
#include <cmath>

namespace sheetwright {
namespace {

// Of a pattern's length. Rounding must not decide whether a repetition fits or a sliver of a dash is left.
constexpr double kSlack = 1e-6;

} // namespace

double DashPattern::firstDash() const {
    // Gaps have negative lengths, which become 0 here.
    return std::max(linetype->dashLengthAt(0), 0.0) * scale;
}

bool DashPattern::hasShapesOrTexts() const {
    return std::ranges::any_of(elements(),
                               [](const AcDbLinetypeDash& dash) { return !dash.shapeStyle.isNull(); });
}

bool DashPattern::canCover(double curveLength) const {
    const double most =
        std::min(limits::kMaxDashesPerCurve, WorkBudget::shareOfPattern() / WorkBudget::kDash);
    // The length is tested before it divides. A curve of 100 under a pattern of length 2 with 4
    // elements counts as 200 dashes.
    return length() > 0 && std::isfinite(length()) && curveLength / length() * linetype->numDashes() <= most;
}

DashLayout DashLayout::part(double from, double partLength) const {
    const double period = pattern.length();
    const int first = std::clamp(static_cast<int>((from + offset) / period), 0, count);
    const int bound = std::clamp(static_cast<int>((from + partLength + offset) / period) + 1, first, count);
    // With period 10, offset 0 and count 5, the part from 23 to 33 starts in repetition 2 and ends
    // in repetition 3, so it gets a count of 2 and an offset of 3.
    return {pattern, partLength, bound - first, from + offset - first * period};
}

void DashLayout::forEachDash(double from, double to, const std::function<void(const Dash&)>& visit) const {
    const double period = pattern.length();
    const double slack = kSlack * std::min(period, length);
    const auto visitWithin = [&](double start, double end, std::optional<double> dot) {
        const Dash dash{std::max(start, from), std::min(end, to), dot};
        const bool isLast = to >= length - slack;
        // A dot exactly at `to` is left to the range that starts there, so that neighbouring
        // ranges do not both visit it. Only at the curve's end, where no range follows, is it
        // taken.
        if (start == end ? start >= from - slack && start <= (isLast ? to + slack : to - slack)
                         : dash.to - dash.from > slack)
            visit({std::min(dash.from, to), std::max(dash.to, from), dot});
    };

    // Starting at the repetition that holds `from` keeps the work independent of the distance.
    const int first = std::clamp(static_cast<int>((from + offset) / period), 0, count);
    for (int repetition = first; repetition == first || repetition * period - offset <= to + slack;
         ++repetition) {
        WorkBudget::spend(WorkBudget::kDash * pattern.linetype->numDashes());
        double position = repetition * period - offset;
        for (const AcDbLinetypeDash& element : pattern.elements()) {
            const bool drawnOut = offset < 0 && &element == &pattern.elements().front();
            const double start = position;
            position += std::abs(element.length) * pattern.scale;
            const std::optional<double> dot = element.length == 0 ? std::optional(start) : std::nullopt;
            // With a negative offset, the first element of repetition `count` is the closing dash.
            // It runs to the curve's end, and nothing may follow it.
            if (drawnOut && repetition == count)
                return visitWithin(start, length, dot);
            if (element.length >= 0)
                visitWithin(drawnOut && repetition == 0 ? 0 : start, position, dot);
        }
    }
}

DashLayout CenterLinetypeOnLength(const DashPattern& pattern, double length) {
    const int count = static_cast<int>(length / pattern.length() + kSlack);
    const double leftOver = length - count * pattern.length();
    // For period 10, first dash 4 and length 26, 6 are left over and the offset is -1. The dashes
    // are then 0 to 5, 11 to 15 and 21 to 26, with equal ends.
    return {pattern, length, count, count > 0 ? (pattern.firstDash() - leftOver) / 2 : 0};
}

DashLayout FitLinetypeToLength(const DashPattern& pattern, double length) {
    int count = static_cast<int>(length / pattern.length() + 0.5);
    if (count == 0)
        return {pattern, length};
    // One dash and one gap would not read as a pattern.
    if (count == 1 && pattern.elements().back().length < 0)
        count = 2;
    // Length 24 and period 10 give 2 repetitions, stretched by 1.2.
    return {pattern.scaledBy(length / (count * pattern.length())), length, count};
}

bool IsPenDownAt(const DashLayout& layout, double distance) {
    // Wider than the slack below which `forEachDash` drops a dash, so a dash that fills the window
    // is seen. Near the end the window is moved back to stay on the curve.
    const double window = 4 * kSlack * layout.pattern.length();
    const double from = std::min(distance, layout.length - window);
    bool penDown = false;
    layout.forEachDash(from, from + window, [&](const Dash&) { penDown = true; });
    return penDown;
}

} // namespace sheetwright

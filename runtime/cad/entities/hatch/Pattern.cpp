/*
 * Cuts each family of pattern lines to the visible part of a region and gives the dashes to a
 * stroke sink. `cutPattern` makes one `Family` per pattern line; it turns the region so that its
 * lines are level, estimates the work and then walks upwards line by line, with a `Sweep` giving
 * the spans inside. When the estimate exceeds the family's share of the budget, dashes merge or
 * lines are skipped, and the result is false.
 */
#include "runtime/cad/entities/hatch/Pattern.h"

#include "runtime/system/Limits.h"
#include "runtime/system/WorkBudget.h"

#include <algorithm>
#include <cmath>

namespace sheetwright::hatch {
namespace {

Box intersection(const Box& a, const Box& b) {
    return {{std::max(a.minPoint().x, b.minPoint().x), std::max(a.minPoint().y, b.minPoint().y)},
            {std::min(a.maxPoint().x, b.maxPoint().x), std::min(a.maxPoint().y, b.maxPoint().y)}};
}

Ring cornersOf(const Box& box) {
    return {box.minPoint(),
            {box.maxPoint().x, box.minPoint().y},
            box.maxPoint(),
            {box.minPoint().x, box.maxPoint().y}};
}

// The heights of all sides together: divided by the lines' spacing, it counts the crossings.
double totalRise(const Region& region, const Box& box) {
    const auto level = [&](const AcGePoint2d& point) {
        return std::clamp(point.y, box.minPoint().y, box.maxPoint().y);
    };
    // A square 10 high has two upright sides, so its rise is 20; at a spacing of 2 that is 10
    // crossings, or 5 lines with 2 each.
    double rise = 0;
    for (const Ring& ring : region)
        for (std::size_t i = 0, previous = ring.size() - 1; i < ring.size(); previous = i++)
            rise += std::abs(level(ring[i]) - level(ring[previous]));
    return rise;
}

// One family in its own frame, where its lines are level and line 0 starts its dashes at the origin.
class Family {
public:
    Family(const PatternLine& line, const Region& region, const Box& window)
        : dashes_(line.dashes), frame_(line.base, line.angle), region_(frame_.toLocal(region)),
          box_(intersection(boxOf(region_), boxOf(frame_.toLocal(Region{cornersOf(window)})))),
          step_(Frame({0, 0}, line.angle).toLocal(AcGePoint2d(line.offset.x, line.offset.y))) {
        // The family runs both ways without end, so turning the step round gives the same lines,
        // now numbered upwards as the sweep needs.
        if (step_.y < 0)
            step_ = {-step_.x, -step_.y};
        for (const double dash : dashes_)
            period_ += std::abs(dash);
        for (const Ring& ring : region)
            WorkBudget::spend(ring.size());
    }

    bool cut(double finest, double share, const StrokeSink& stroke) {
        if (!box_.isValid() || step_.y == 0)
            return true;
        const double most = step_.y < finest ? limits::kMaxUnseenHatchStrokes : limits::kMaxHatchStrokes;
        const double budget =
            std::max(1.0, share * std::min(most, WorkBudget::shareOfPattern() / WorkBudget::kDash));
        // Dashes too many for even a few lines merge into one.
        const bool mergesDashes = dashesPerLine() > budget / 100;
        // Must come before the estimate, which then counts no dashes; `cutLine` draws unbroken
        // spans when the period is 0.
        if (mergesDashes)
            period_ = 0;
        // Work of 2500 against a budget of 1000 gives 3, so every third line is drawn.
        const double stride = std::max(1.0, std::ceil(workEstimate() / budget));

        Sweep sweep(region_);
        const double first = std::ceil(box_.minPoint().y / step_.y);
        const double lineCount = std::min(budget, (box_.maxPoint().y / step_.y - first) / stride + 1);
        for (int i = 0; i + 1 <= lineCount; ++i)
            cutLine(first + i * stride, sweep, stroke);
        return stride == 1 && !mergesDashes;
    }

private:
    double dashesPerLine() const {
        return period_ > 0 ? box_.width() / period_ * static_cast<double>(dashes_.size()) / 2 : 0;
    }

    double workEstimate() const {
        const double lines = box_.height() / step_.y;
        const double spans = std::max(lines, totalRise(region_, box_) / step_.y / 2);
        return lines * dashesPerLine() + spans * (1 + static_cast<double>(dashes_.size()) / 8);
    }

    void cutLine(double number, Sweep& sweep, const StrokeSink& stroke) const {
        const double y = number * step_.y;
        const std::vector<Side>& sides = sweep.sidesAt(y);
        WorkBudget::spend(sides.size());
        for (std::size_t i = 0; i + 1 < sides.size(); i += 2) {
            const double left = std::max(sides[i].xAt(y), box_.minPoint().x);
            const double right = std::min(sides[i + 1].xAt(y), box_.maxPoint().x);
            if (left >= right)
                continue;
            if (period_ > 0)
                cutDashes(y, left, right, number * step_.x, stroke);
            else
                stroke(frame_.fromLocal(left, y), frame_.fromLocal(right, y));
        }
    }

    void cutDashes(double y, double left, double right, double phase, const StrokeSink& stroke) const {
        // Starts at the last period that begins at or before `left`. With dashes 4 and -2, phase 1
        // and a span from 9 to 20, that is 7, and the strokes are 9 to 11, 13 to 17 and 19 to 20.
        const double start = phase + std::floor((left - phase) / period_) * period_;
        const double periods = std::ceil((right - left) / period_) + 1;
        for (int i = 0; i < periods; ++i) {
            double x = start + i * period_;
            for (const double dash : dashes_) {
                const double from = std::max(x, left);
                x += std::abs(dash);
                const double to = std::min(x, right);
                // A dot has no length, so its ends stay equal just when it lies in the span;
                // outside, clipping pulls them apart.
                if (dash > 0 ? from < to : dash == 0 && from == to)
                    stroke(frame_.fromLocal(from, y), frame_.fromLocal(to, y));
            }
        }
    }

    const std::vector<double>& dashes_;
    Frame frame_;
    Region region_;
    Box box_;
    AcGePoint2d step_;
    double period_ = 0;
};

} // namespace

bool cutPattern(const std::vector<PatternLine>& pattern, const Region& region, const PatternView& view,
                const StrokeSink& stroke) {
    const Box window = intersection(view.window, boxOf(region));
    if (!window.isValid())
        return true;
    const double share = 1.0 / static_cast<double>(pattern.size());
    bool isWhole = true;
    // `isWhole` comes last so that a family is still cut after an earlier one was thinned.
    for (const PatternLine& line : pattern)
        isWhole =
            !WorkBudget::isSpent() && Family(line, region, window).cut(view.finest, share, stroke) && isWhole;
    return isWhole;
}

} // namespace sheetwright::hatch

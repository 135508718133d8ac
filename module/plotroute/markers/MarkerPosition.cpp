/*
 * A viewport with a rectangular clip gets the middle of its visible box at once. For any other
 * clip that middle is only the first try, and PositionSearch then halves the paper until a middle
 * line meets the clip's bounds. On that line it tries the gaps between the outline's crossings,
 * and after that a limited number of random points. A point from the search is returned only if
 * the outline contains it.
 */
#include "module/plotroute/markers/MarkerPosition.h"

#include "module/capture/content/ClipStack.h"
#include "module/conversion/pages/setup/LayoutPageSetup.h"
#include "runtime/cad/editor/views/ViewportOutline.h"
#include "runtime/cad/entities/blocks/AcDbViewport.h"
#include "runtime/system/Limits.h"

#include <random>

namespace sheetwright {
namespace {

using Position = std::optional<AcGePoint2d>;

class PositionSearch {
public:
    // The marker size is given in points, so it is divided to compare with boxes in millimetres.
    // Boxes narrower or lower than two markers are not searched.
    PositionSearch(const AcDbViewport& viewport, double markerSize)
        : outline_(viewport), leastSide_(2 * markerSize / kPointsPerMillimetre) {
        for (const AcGePoint2d& corner : outline_.corners())
            bounds_.addPoint(corner);
    }

    Position ifShown(const AcGePoint2d& point) const {
        return outline_.contains(point) ? Position(point) : std::nullopt;
    }

    /// Tries the middle of the box, then its upright middle line, then its left and its right half.
    Position within(const AcDbExtents2d& box, int depth = 0) const {
        // A half beside the clip's bounds ends here at once, so the search follows just the side
        // where the clip lies.
        if (box.width() < leastSide_ || box.height() < leastSide_ || depth > limits::kMaxMarkerSearchDepth ||
            !box.intersects(bounds_))
            return std::nullopt;
        const AcGePoint2d middle = box.center();
        if (const Position found = ifShown(middle))
            return found;
        // Only the width is halved. With a sheet 400 wide and a clip from 320 to 380, the middles
        // are 200, 300 and then 350, which falls within the bounds and ends the halving, whether
        // or not a place is found there.
        if (middle.x >= bounds_.minPoint().x && middle.x <= bounds_.maxPoint().x) {
            const Position found = onUprightLine(middle.x);
            return found ? found : atRandom();
        }
        const Position left = within({box.minPoint(), {middle.x, box.maxPoint().y}}, depth + 1);
        return left ? left : within({{middle.x, box.minPoint().y}, box.maxPoint()}, depth + 1);
    }

private:
    Position onUprightLine(double x) const {
        const std::vector<double> heights = outline_.crossingsAt(x);
        // A concave outline can be crossed more than twice, and some gaps then lie outside it.
        // Crossings at 10, 30, 50 and 90 give the heights 20, 40 and 70, each of which has to pass
        // ifShown(). With fewer than two crossings there is nothing to try.
        for (std::size_t upper = 1; upper < heights.size(); ++upper)
            if (const Position found = ifShown({x, (heights[upper - 1] + heights[upper]) / 2}))
                return found;
        return std::nullopt;
    }

    /// The seed is fixed, so that a drawing always gives the same page.
    Position atRandom() const {
        std::minstd_rand random;
        const auto fraction = [&] { return static_cast<double>(random()) / std::minstd_rand::max(); };
        for (int tries = 0; tries < limits::kMaxRandomMarkerTries; ++tries) {
            // Braces fix the order of the two calls, so x always takes the first number and y the
            // second. The result would not be repeatable without that order.
            const AcGeVector2d offset{bounds_.width() * fraction(), bounds_.height() * fraction()};
            if (const Position found = ifShown(bounds_.minPoint() + offset))
                return found;
        }
        return std::nullopt;
    }

    ViewportOutline outline_;
    AcDbExtents2d bounds_;
    double leastSide_;
};

} // namespace

Position FindMarkerPosition(const AcDbViewport& viewport, const AcDbExtents2d& paperLimits,
                            double markerSize) {
    const AcDbExtents2d box = viewport.geomExtents()->xy();
    const bool isOnPaper = box.intersects(paperLimits);
    // The middle of a viewport that reaches far beyond the paper could be out of the plot's range.
    const AcGePoint2d middle = (isOnPaper ? IntersectExtents2d(box, paperLimits) : box).center();
    if (!viewport.isNonRectClipOn())
        return middle;
    if (!isOnPaper)
        return std::nullopt;
    const PositionSearch search(viewport, markerSize);
    const Position found = search.ifShown(middle);
    // The search starts from the whole paper, not from the viewport's box.
    return found ? found : search.within(paperLimits);
}

} // namespace sheetwright

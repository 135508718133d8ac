// A flat area given by closed rings of points: what the loops of a hatch enclose once their curves are
// flattened. A point is inside when an odd number of rings surround it.
#pragma once

#include "runtime/cad/geometry/AcDbExtents.h"

#include <vector>

namespace sheetwright::hatch {

/// The last point is joined to the first.
using Ring = std::vector<AcGePoint2d>;
using Region = std::vector<Ring>;

using Box = AcDbExtents2d;

Box boxOf(const Ring& ring);
Box boxOf(const Region& region);

/// Without the rings that lie within more than `depth` others.
Region withoutDeeperIslands(Region region, int depth);

/// Axes in which a direction of the drawing runs along x.
class Frame {
public:
    Frame(const AcGePoint2d& origin, double angle);

    AcGePoint2d toLocal(const AcGePoint2d& point) const;
    Region toLocal(Region region) const;
    AcGePoint2d fromLocal(double x, double y) const {
        return {origin_.x + x * cos_ - y * sin_, origin_.y + x * sin_ + y * cos_};
    }

private:
    AcGePoint2d origin_;
    double cos_;
    double sin_;
};

/// A side of a ring, turned so that it rises.
struct Side {
    AcGePoint2d low;
    AcGePoint2d high;

    double xAt(double y) const { return low.x + (high.x - low.x) * ((y - low.y) / (high.y - low.y)); }
};

/// Cuts a region with level lines, from the bottom up, looking only at the sides that each line meets.
class Sweep {
public:
    explicit Sweep(const Region& region);

    /// The sides that the line meets, from left to right: the first two enclose the region, as do the next
    /// two. `y` may not be below that of the call before.
    const std::vector<Side>& sidesAt(double y);

private:
    std::vector<Side> waiting_; // the lowest last
    std::vector<Side> met_;
};

} // namespace sheetwright::hatch

// Cutting straight lines and polygons to a box in the plane.
#pragma once

#include "runtime/cad/geometry/AcDbExtents.h"
#include "runtime/cad/geometry/AcGeInterval.h"

#include <optional>
#include <span>
#include <vector>

namespace sheetwright {

/// The ranges of t in `from + t * direction` that make a segment, a ray and a whole line.
inline constexpr AcGeInterval kSegmentRange{0, 1};
inline constexpr AcGeInterval kRayRange{0, std::numeric_limits<double>::infinity()};
inline constexpr AcGeInterval kLineRange{-std::numeric_limits<double>::infinity(),
                                         std::numeric_limits<double>::infinity()};

/// Narrows `range` to where `value + t * slope` is not negative, which may leave none.
void keepNotNegative(std::optional<AcGeInterval>& range, double value, double slope);

/// The part of `range` for which `from + t * direction` lies in the box; none when it misses.
std::optional<AcGeInterval> clipLineToBox(const AcGePoint2d& from, const AcGeVector2d& direction,
                                          const AcGeInterval& range, const AcDbExtents2d& box);

AcGePoint2d closestPointInBox(const AcGePoint2d& point, const AcDbExtents2d& box);

/// The way that the closest point in the box takes while a point goes along a segment: its corners and its
/// end, without its start.
std::vector<AcGePoint2d> pressIntoBox(const AcGePoint2d& from, const AcGePoint2d& to,
                                      const AcDbExtents2d& box);

/// The polygon with whatever lies outside replaced by runs along the box's sides, so that it winds around
/// every point inside the box as often as before.
std::vector<AcGePoint2d> clipPolygonToBox(std::span<const AcGePoint2d> polygon, const AcDbExtents2d& box);

} // namespace sheetwright

// Hatch patterns: families of parallel, dashed lines, and their cutting to a region.
#pragma once

#include "runtime/cad/entities/hatch/Region.h"
#include "runtime/cad/geometry/AcGeVector2d.h"

#include <functional>

namespace sheetwright::hatch {

/// One family, in the hatch's plane, with the hatch's scale and angle already applied.
struct PatternLine {
    double angle = 0;
    AcGePoint2d base;
    AcGeVector2d offset;        ///< from one line of the family to the next
    std::vector<double> dashes; ///< a dash is positive, a gap negative, a dot 0; none: unbroken lines
};

struct PatternView {
    Box window;        ///< what can be seen of the plane
    double finest = 0; ///< lines closer than this cannot be told apart
};

/// A dot comes as a stroke whose ends are equal.
using StrokeSink = std::function<void(const AcGePoint2d& from, const AcGePoint2d& to)>;

/// Gives every dash that lies in the region and can be seen. False when there were too many, so that only
/// some of the lines were given, evenly spread.
bool cutPattern(const std::vector<PatternLine>& pattern, const Region& region, const PatternView& view,
                const StrokeSink& stroke);

} // namespace sheetwright::hatch

// Turns a path into the PDF library's operator data, whose 16.16 numbers reach only 32,767 points.
#pragma once

#include "runtime/folium/api/PathData.h"

#include <vector>

namespace sheetwright {

class AcGeMatrix3d;
class GeometricPath;

/// What has to stay true of a path that is cut to the range of the numbers.
struct PathUse {
    bool filled = false; ///< it is filled or clips, so its inside must stay the same
    /// The length of its dash pattern in points, 0 when solid: the dashes must not move.
    double dashPeriod = 0;
};

/// Appends the path, as the matrix takes it to the page, to `words`. Returns whether anything had to be cut
/// off because it lay far outside any page.
bool EmitPathData(const GeometricPath& path, std::vector<folium::PathWord>& words,
                  const AcGeMatrix3d& modelToPage, const PathUse& use = {});

} // namespace sheetwright

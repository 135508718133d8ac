// Lengths along a curve as a view shows it, told in the curve's own parameters.
//
// Dashes that keep their size on the paper are measured along the curve's image on the view plane, but cut
// from the curve itself. The two do not share their parameters: the image of an arc is an ellipse, measured
// from its own major axis, and an arc seen edge-on has a line for its image.
#pragma once

#include "runtime/cad/geometry/curves/AcGeCurve3d.h"

#include <vector>

namespace sheetwright {

class ProjectedLengths {
public:
    /// `imageLength` is the length of the curve's image as measured elsewhere, which this table is fitted to.
    ProjectedLengths(const AcGeCurve3d& curve, const AcGeVector3d& viewDirection, double imageLength);

    /// The parameter of the curve at which its image has reached that length.
    double paramAtLength(double length) const;

private:
    std::vector<double> params_;
    std::vector<double> lengths_; ///< of the image, up to each of the parameters
};

} // namespace sheetwright

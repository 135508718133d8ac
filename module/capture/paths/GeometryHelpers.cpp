/*
 * Builds an arc from three points and tests single matrix entries. The tests allow for the global
 * point tolerance, so that rounding does not count as a difference.
 */
#include "module/capture/paths/GeometryHelpers.h"

#include <algorithm>
#include <cmath>

namespace sheetwright {
namespace {

bool differsFromZero(double value) {
    return std::abs(value) > AcGeContext::gTol.equalPoint();
}

} // namespace

AcGeCircArc3d ArcThroughThreePoints(const AcGePoint3d& start, const AcGePoint3d& middle,
                                    const AcGePoint3d& end) {
    return AcGeCircArc3d::through(start, middle, end)
        .value_or(AcGeCircArc3d(middle, AcGeVector3d::kZAxis, 0));
}

bool MatrixXYIsNotRotation(const AcGeMatrix3d& m) {
    // A turn by 90 degrees has the rows (0, -1) and (1, 0) and passes all three tests; a scale of
    // 2 fails the last, as 4 - 1 is 3.
    return differsFromZero(m(0, 1) + m(1, 0)) || differsFromZero(m(0, 0) - m(1, 1)) ||
           differsFromZero(m(0, 0) * m(0, 0) + m(0, 1) * m(0, 1) - 1);
}

bool MatrixMixesYZ(const AcGeMatrix3d& m) {
    return differsFromZero(m(1, 2)) || differsFromZero(m(2, 1));
}

bool MatrixMixesXZ(const AcGeMatrix3d& m) {
    return differsFromZero(m(0, 2)) || differsFromZero(m(2, 0));
}

} // namespace sheetwright

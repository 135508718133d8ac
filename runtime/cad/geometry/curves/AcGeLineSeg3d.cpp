/*
 * Carries out the operations of a straight segment from its two end points alone, with lengths and
 * parameters in fixed proportion.
 */
#include "runtime/cad/geometry/curves/AcGeLineSeg3d.h"

#include <algorithm>
#include <array>

namespace sheetwright {

AcGeCurve3d::Ptr AcGeLineSeg3d::copy() const {
    return std::make_unique<AcGeLineSeg3d>(*this);
}

double AcGeLineSeg3d::paramAtLength(double lengthFromStart) const {
    const double whole = start_.distanceTo(end_);
    // A segment of no length has no scale, so every length maps to 0.
    return whole > 0 ? lengthFromStart / whole : 0;
}

double AcGeLineSeg3d::paramOf(const AcGePoint3d& point) const {
    // The offset's share along the segment becomes a parameter; a point beyond an end gets that
    // end.
    return std::clamp(paramAtLength((point - start_).dotProduct(direction())), 0.0, 1.0);
}

std::optional<AcGePlane> AcGeLineSeg3d::plane() const {
    return AcGePlane::through(std::array{start_, end_});
}

AcDbExtents AcGeLineSeg3d::extents() const {
    AcDbExtents box(start_, start_);
    box.addPoint(end_);
    return box;
}

AcGeCurve3d::Ptr AcGeLineSeg3d::piece(double fromParam, double toParam) const {
    return std::make_unique<AcGeLineSeg3d>(evalPoint(fromParam), evalPoint(toParam));
}

AcGeCurve3d::Ptr AcGeLineSeg3d::transformed(const AcGeMatrix3d& matrix) const {
    return std::make_unique<AcGeLineSeg3d>(matrix * start_, matrix * end_);
}

} // namespace sheetwright

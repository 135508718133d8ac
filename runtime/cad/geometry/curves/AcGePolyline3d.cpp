/*
 * Evaluates, cuts and transforms a chain of straight segments. ChainPosition turns a parameter
 * into a link and a fraction of it, and the base class sums and inverts lengths through the two
 * link methods here. It caches those sums, so a change of the points in place has to drop them.
 */
#include "runtime/cad/geometry/curves/AcGePolyline3d.h"

#include <algorithm>

namespace sheetwright {

AcGeCurve3d::Ptr AcGePolyline3d::copy() const {
    return std::make_unique<AcGePolyline3d>(*this);
}

AcGePoint3d AcGePolyline3d::evalPoint(double param) const {
    if (linkCount() == 0)
        return points_.empty() ? AcGePoint3d::kOrigin : points_.front();
    const auto [link, fraction] = ChainPosition::of(param, linkCount());
    // With 4 points, parameter 3 gives link 2 and fraction 1, and the last point comes back
    // without rounding.
    return fraction == 1 ? points_[link + 1] : interpolate(points_[link], points_[link + 1], fraction);
}

AcGeVector3d AcGePolyline3d::firstDerivative(double param) const {
    if (linkCount() == 0)
        return {};
    const std::size_t link = ChainPosition::of(param, linkCount()).link;
    return points_[link + 1] - points_[link];
}

double AcGePolyline3d::linkLengthTo(const ChainPosition& position) const {
    return points_[position.link].distanceTo(points_[position.link + 1]) * position.fraction;
}

double AcGePolyline3d::linkFractionAt(std::size_t link, double length) const {
    const double whole = linkLengthTo({link, 1});
    // Coincident neighbours make a link of zero length, which must not be divided by.
    return whole > 0 ? length / whole : 0;
}

std::optional<AcGePlane> AcGePolyline3d::plane() const {
    return AcGePlane::through(points_);
}

AcDbExtents AcGePolyline3d::extents() const {
    AcDbExtents box;
    for (const AcGePoint3d& point : points_)
        box.addPoint(point);
    return box;
}

AcGeCurve3d::Ptr AcGePolyline3d::piece(double fromParam, double toParam) const {
    std::vector points{evalPoint(fromParam)};
    // Each link adds the point where its share ends. From 0.5 to 2 this gives the points at 0.5, 1
    // and 2, with no empty segment on link 2.
    forEachLinkBetween(fromParam, toParam, linkCount(), [&](std::size_t link, const AcGeInterval& share) {
        points.push_back(evalPoint(static_cast<double>(link) + share.upperBound()));
    });
    return std::make_unique<AcGePolyline3d>(std::move(points));
}

AcGeCurve3d::Ptr AcGePolyline3d::transformed(const AcGeMatrix3d& matrix) const {
    std::vector points = points_;
    for (AcGePoint3d& point : points)
        point = matrix * point;
    return std::make_unique<AcGePolyline3d>(std::move(points));
}

void AcGePolyline3d::reverseParam() {
    std::ranges::reverse(points_);
    // The cached sums run from the old start.
    forgetLengths();
}

void AcGePolyline3d::appendSamplePoints(double, std::vector<AcGePoint3d>& points) const {
    // The first point is left out, so a single point adds nothing.
    if (!points_.empty())
        points.insert(points.end(), points_.begin() + 1, points_.end());
}

std::vector<double> AcGePolyline3d::breakParams() const {
    return points_.empty() ? std::vector<double>() : jointParams(linkCount());
}

} // namespace sheetwright

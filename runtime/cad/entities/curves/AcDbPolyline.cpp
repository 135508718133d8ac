/*
 * Keeps a polyline as points in its plane, with lists of bulges and widths that may be shorter,
 * and works out its segments on demand. segType() tells what a segment is, and the length and the
 * box ask it before they build an arc. getPointAt() takes a point from the plane to the block, and
 * the segments are built from its results.
 */
#include "runtime/cad/entities/curves/AcDbPolyline.h"

#include "runtime/cad/entities/curves/AcDb2dPolyline.h"
#include "runtime/cad/graphics/AcGiWorldDraw.h"

#include <algorithm>

namespace sheetwright {
namespace {

// An arc this flat has a centre so far away that rounding would misplace its ends.
constexpr double kFlattestBulge = 1e-7;

} // namespace

RX_DEFINE_CLASS(AcDbPolyline, AcDbEntity, u"LWPOLYLINE");

// The closed flag, the linetype flag and the elevation stay as they were.
void AcDbPolyline::reset(std::size_t vertexCount) {
    willChange();
    points_.clear();
    bulges_.clear();
    widths_.clear();
    points_.reserve(vertexCount);
}

void AcDbPolyline::addVertex(const AcGePoint2d& point, double bulge, const Widths& widths) {
    willChange();
    points_.push_back(point);
    // Resizing fills the gap with zeros: a bulge of 1 on the third vertex after two straight ones
    // gives 0, 0, 1. Flatter bulges are not stored and so read as 0, a straight line.
    if (std::abs(bulge) > kFlattestBulge) {
        bulges_.resize(points_.size());
        bulges_.back() = bulge;
    }
    if (widths != Widths{}) {
        widths_.resize(points_.size());
        widths_.back() = widths;
    }
}

Acad::ErrorStatus AcDbPolyline::convertFrom(const AcDb2dPolyline& source) {
    // Refused before the assignment, so a splined source leaves this polyline as it was.
    if (source.isSplined())
        return Acad::eNotApplicable;
    *this = source.asLightPolyline();
    return Acad::eOk;
}

double AcDbPolyline::getConstantWidth() const {
    // The last vertex of an open polyline starts no segment, so its widths do not count here.
    const double width = getWidthsAt(0).start;
    for (std::size_t i = 0; width != 0 && i < numSegments(); ++i)
        if (getWidthsAt(i) != Widths{width, width})
            return 0;
    return width;
}

void AcDbPolyline::setConstantWidth(double width) {
    willChange();
    // A width of 0 empties the list, so that hasWidth() turns false. Other widths reach only the
    // vertices already added.
    widths_.assign(width == 0 ? 0 : points_.size(), {width, width});
}

AcDbPolyline::SegType AcDbPolyline::segType(std::size_t index) const {
    if (index >= numSegments())
        return index < points_.size() ? kPoint : kEmpty;
    // Tested before the bulge, since no arc can be built between equal ends.
    if (points_[index].isEqualTo(points_[index + 1 < points_.size() ? index + 1 : 0]))
        return kCoincident;
    return getBulgeAt(index) == 0 ? kLine : kArc;
}

AcGePoint3d AcDbPolyline::getPointAt(std::size_t index) const {
    // Without this the remainder below would divide by zero.
    if (points_.empty())
        return {};
    const AcGePoint3d inPlane(points_[index < points_.size() ? index : index % points_.size()], elevation_);
    return normal() == AcGeVector3d::kZAxis ? inPlane : getEcs() * inPlane;
}

AcGeCircArc3d AcDbPolyline::getArcSegAt(std::size_t index) const {
    return AcGeCircArc3d::fromBulge(getPointAt(index), getPointAt(index + 1), getBulgeAt(index), normal());
}

double AcDbPolyline::length() const {
    double sum = 0;
    for (std::size_t i = 0; i < numSegments(); ++i)
        sum += segType(i) == kArc ? getArcSegAt(i).length() : getLineSegAt(i).length();
    return sum;
}

bool AcDbPolyline::worldDraw(AcGiWorldDraw& draw) const {
    if (numSegments() > 0)
        draw.geometry().pline(*this);
    return true;
}

std::optional<AcDbExtents> AcDbPolyline::geomExtents() const {
    AcDbExtents box;
    for (std::size_t i = 0; i < points_.size(); ++i)
        box.addPoint(getPointAt(i));
    // Arcs can bulge out beyond their vertices. Segments past the end of this list are straight,
    // and segType() drops a bulge left on the last vertex of an open polyline.
    for (std::size_t i = 0; i < bulges_.size(); ++i)
        if (segType(i) == kArc)
            box.addExt(getArcSegAt(i).extents());

    // A width of 4 reaches 2 to either side, and the box grows by 3.
    double widest = 0;
    for (const Widths& widths : widths_)
        widest = std::max({widest, widths.start, widths.end});
    // Half as much again as a right-angled corner needs, for sharper ones.
    if (widest > 0)
        box.growBy(widest * 0.75);
    return extruded(box);
}

} // namespace sheetwright

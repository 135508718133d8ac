#include "runtime/cad/entities/strokes/WideSegments.h"

#include "runtime/cad/entities/curves/AcDbPolyline.h"
#include "runtime/cad/geometry/curves/AcGeLine3d.h"

#include <algorithm>

namespace sheetwright {
namespace {

// A turn within this of straight on, or of straight back, gets no miter.
constexpr double kLeastMiterTurn = 0.504222;

// The lines along the left and the right side of a straight segment.
struct Sides {
    AcGeLine3d left;
    AcGeLine3d right;
};

Sides sidesOf(const WideSegment& line) {
    const WideEdge start = line.squareEdgeAt(0);
    const WideEdge end = line.squareEdgeAt(1);
    return {{start.left, end.left}, {start.right, end.right}};
}

// How far two angles keep from both being near 0, and from both being near a half turn.
double clearance(double a, double b) {
    return std::min(std::max(a, b), kPi - std::min(a, b));
}

// The end of a straight segment, cut along the radius on which the arc next to it ends. A segment that runs
// nearly along that radius would get a long spike, and stays square.
WideEdge edgeAlongRadius(const WideSegment& line, double fraction, const AcGeVector3d& radial) {
    const Sides sides = sidesOf(line);
    const double left = radial.angleTo(sides.left.direction());
    const double right = radial.angleTo(sides.right.direction());
    if (clearance(left, right) <= kLeastMiterTurn / 2 || radial.isParallelTo(line.chord.direction()))
        return line.squareEdgeAt(fraction);
    const AcGeVector3d half =
        radial * (line.widths.at(fraction) / 2 / radial.dotProduct(line.leftAt(fraction)));
    const AcGePoint3d vertex = line.chord.evalPoint(fraction);
    return {vertex + half, vertex - half};
}

double soundWidth(double width, double limit) {
    return std::abs(width) > AcGeContext::gTol.equalPoint() ? std::min(std::abs(width), limit) : 0;
}

} // namespace

double WideSegment::outerLength() const {
    return arc ? arc->sweep() * (arc->radius() + widths.widest() / 2) : chord.length();
}

AcGeVector3d WideSegment::leftAt(double fraction) const {
    return normal.crossProduct(curve().firstDerivative(curve().getInterval().at(fraction))).normal();
}

WideEdge WideSegment::squareEdgeAt(double fraction) const {
    const AcGePoint3d middle = curve().evalPoint(curve().getInterval().at(fraction));
    const AcGeVector3d half = leftAt(fraction) * (widths.at(fraction) / 2);
    return {middle + half, middle - half};
}

std::vector<WideSegment> WideSegmentsOf(const AcDbPolyline& polyline, std::size_t first, std::size_t bound) {
    std::vector<WideSegment> segments;
    for (std::size_t i = first; i < bound; ++i) {
        const AcDbPolyline::SegType type = polyline.segType(i);
        if (type != AcDbPolyline::kLine && type != AcDbPolyline::kArc)
            continue;
        WideSegment& segment = segments.emplace_back();
        segment.chord = polyline.getLineSegAt(i);
        segment.normal = polyline.normal();
        if (type == AcDbPolyline::kArc)
            segment.arc = polyline.getArcSegAt(i);
        const double limit = segment.arc ? 2 * segment.arc->radius() : std::numeric_limits<double>::max();
        const AcDbPolyline::Widths widths = polyline.getWidthsAt(i);
        segment.widths = {soundWidth(widths.start, limit), soundWidth(widths.end, limit)};
    }
    return segments;
}

double PolylineOuterLength(std::span<const WideSegment> segments) {
    double length = 0;
    for (const WideSegment& segment : segments)
        length += segment.outerLength();
    return length;
}

std::optional<WideEdge> MiterJoinPoints(const WideSegment& before, const WideSegment& after) {
    if (before.widths.isThin() || after.widths.start == 0)
        return std::nullopt;
    // A step in the width on a straight run is an arrowhead, whose barbs a miter would cut off.
    if (before.widths.end != after.widths.start &&
        before.chord.direction().angleTo(after.chord.direction()) < kLeastMiterTurn)
        return std::nullopt;

    const Sides a = sidesOf(before);
    const Sides b = sidesOf(after);
    const double leftTurn = a.left.direction().angleTo(b.left.direction());
    const double rightTurn = a.right.direction().angleTo(b.right.direction());
    if (clearance(leftTurn, rightTurn) < kLeastMiterTurn)
        return std::nullopt;
    const WideEdge square = before.squareEdgeAt(1);
    return WideEdge{a.left.closestPointTo(b.left).value_or(square.left),
                    a.right.closestPointTo(b.right).value_or(square.right)};
}

WideEdge EndEdge(const WideSegment& line, const WideSegment* next) {
    if (next && next->arc)
        return edgeAlongRadius(line, 1, next->leftAt(0));
    return (next ? MiterJoinPoints(line, *next) : std::nullopt).value_or(line.squareEdgeAt(1));
}

WideEdge StartEdge(const WideSegment& line, const WideSegment* previous) {
    if (!previous || (previous->arc && previous->widths.start != previous->widths.end))
        return line.squareEdgeAt(0);
    if (previous->arc)
        return edgeAlongRadius(line, 0, previous->leftAt(1));
    return MiterJoinPoints(*previous, line).value_or(line.squareEdgeAt(0));
}

void uncrossEdges(WideEdge& start, WideEdge& end) {
    const AcGeVector3d forward = midpoint(end.left, end.right) - midpoint(start.left, start.right);
    for (const auto corner : {&WideEdge::left, &WideEdge::right})
        if ((end.*corner - start.*corner).dotProduct(forward) < 0)
            std::swap(start.*corner, end.*corner);
}

} // namespace sheetwright

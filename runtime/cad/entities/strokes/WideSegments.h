// The segments of a polyline with width, and how the straight ones are cut where they meet their neighbours.
#pragma once

#include "runtime/cad/geometry/curves/AcGeCircArc3d.h"
#include "runtime/cad/geometry/curves/AcGeLineSeg3d.h"

#include <optional>
#include <span>
#include <vector>

namespace sheetwright {

class AcDbPolyline;

/// An end of a wide piece: its two corners, as seen in the direction of travel.
struct WideEdge {
    AcGePoint3d left;
    AcGePoint3d right;
};

/// A width that changes evenly from one end to the other.
struct Taper {
    double start = 0;
    double end = 0;

    bool isThin() const { return start == 0 && end == 0; }
    double widest() const { return start > end ? start : end; }
    double at(double fraction) const { return start + (end - start) * fraction; }
    Taper between(double from, double to) const { return {at(from), at(to)}; }
};

struct WideSegment {
    AcGeLineSeg3d chord;
    std::optional<AcGeCircArc3d> arc;
    Taper widths;        ///< for an arc, no more than its diameter
    AcGeVector3d normal; ///< the polyline's

    const AcGeCurve3d& curve() const { return arc ? static_cast<const AcGeCurve3d&>(*arc) : chord; }
    /// The length that a linetype is measured on: for an arc, that of its outer edge.
    double outerLength() const;
    /// The unit vector to the left, the given fraction of the way along.
    AcGeVector3d leftAt(double fraction) const;
    /// The cut straight across there.
    WideEdge squareEdgeAt(double fraction) const;
};

/// The segments from `first` to before `bound`, less those without length.
std::vector<WideSegment> WideSegmentsOf(const AcDbPolyline& polyline, std::size_t first, std::size_t bound);

double PolylineOuterLength(std::span<const WideSegment> segments);

/// Where the sides of two straight segments meet; none when the turn is too slight or too sharp for a miter.
std::optional<WideEdge> MiterJoinPoints(const WideSegment& before, const WideSegment& after);

/// The cut at the end and at the start of a straight segment. It is square unless it is a miter, or lies
/// along the end of a neighbouring arc.
WideEdge EndEdge(const WideSegment& line, const WideSegment* next);
WideEdge StartEdge(const WideSegment& line, const WideSegment* previous);

/// The miters of a short, wide segment cross on the inside of a bend. Filled, that lobe would turn the other
/// way.
void uncrossEdges(WideEdge& start, WideEdge& end);

} // namespace sheetwright

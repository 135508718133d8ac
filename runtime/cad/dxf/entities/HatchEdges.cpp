/*
 * Turns the edges of one hatch boundary into loops of curves. The edges are first read by the
 * default convention, and the gaps between neighbours are summed. If these exceed rounding, other
 * conventions for the angles are tried, and last a relinking that can reorder and reverse edges
 * and split them into several loops. Edges that give no curve drop out on the way and cause a
 * warning.
 */
#include "runtime/cad/dxf/entities/HatchEdges.h"

#include "runtime/cad/geometry/AcDbExtents.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/Limits.h"

#include <algorithm>

namespace sheetwright::dxf {
namespace {

using Curve = HatchEdges::value_type;

enum class EdgeKind { Line = 1, Arc, Ellipse, Spline };

/// Producers disagree on what the angles of an edge mean.
struct Convention {
    bool ellipsesHaveParameters = false;
    bool anglesRunCounterClockwise = false; ///< Even those of a clockwise edge.
};

// The case with both flags off is not listed, because bestChainsOf reads it first.
constexpr Convention kOtherConventions[] = {{true, false}, {false, true}, {true, true}};

template <class Arc>
std::shared_ptr<Arc> arcOf(const Groups& edge, Convention convention) {
    auto arc = std::make_shared<Arc>();
    arc->center = edge.point2d(10);
    arc->isClockWise = !edge.flag(73, true);
    // Angles of a clockwise edge are normally counted clockwise. Where they run counterclockwise
    // instead, 30 and 90 degrees become -30 and -90, which name the same directions in the
    // clockwise count.
    const double sign = arc->isClockWise && convention.anglesRunCounterClockwise ? -1 : 1;
    arc->startAng = sign * edge.radians(50);
    arc->endAng = sign * edge.radians(51);
    return arc;
}

Curve ellipseOf(const Groups& edge, Convention convention) {
    auto ellipse = arcOf<AcGeEllipArc2d>(edge, convention);
    ellipse->majorAxis = edge.point2d(11).asVector();
    ellipse->radiusRatio = std::abs(edge.real(40, 1));
    // The conversion needs radiusRatio, so that is set first. At a ratio of 1 parameter and angle
    // agree; the flatter the ellipse, the further they can differ.
    if (convention.ellipsesHaveParameters) {
        ellipse->startAng = ellipseAngleAtParameter(ellipse->startAng, ellipse->radiusRatio);
        ellipse->endAng = ellipseAngleAtParameter(ellipse->endAng, ellipse->radiusRatio);
    }
    return ellipse;
}

Curve splineEdgeOf(const Groups& edge) {
    auto spline = std::make_shared<AcGeNurbCurve2d>();
    spline->degree = edge.integer(94, 3);
    spline->isPeriodic = edge.flag(74);
    spline->knots = edge.reals(40);
    spline->controlPoints = edge.points2d(10);
    spline->weights = edge.reals(42);
    spline->fitPoints = edge.points2d(11);
    spline->startTangent = edge.point2d(12).asVector();
    spline->endTangent = edge.point2d(13).asVector();
    // A spline without valid extents counts as unreadable, and chainOf skips the null.
    return spline->inSpace()->extents().isValid() ? spline : nullptr;
}

Curve curveOf(const Groups& edge, Convention convention) {
    switch (static_cast<EdgeKind>(edge.integer(72))) {
    case EdgeKind::Line:
        return std::make_shared<AcGeLineSeg2d>(edge.point2d(10), edge.point2d(11));
    case EdgeKind::Arc: {
        auto arc = arcOf<AcGeCircArc2d>(edge, convention);
        arc->radius = std::abs(edge.real(40));
        return arc;
    }
    case EdgeKind::Ellipse:
        return ellipseOf(edge, convention);
    case EdgeKind::Spline:
        return splineEdgeOf(edge);
    }
    return nullptr;
}

struct Edge {
    Curve curve;
    AcGePoint2d start;
    AcGePoint2d end;

    double distanceTo(const AcGePoint2d& point) const {
        return std::min(point.distanceTo(start), point.distanceTo(end));
    }
};

using Chain = std::vector<Edge>;

Chain chainOf(const Groups& loop, Convention convention) {
    Chain chain;
    for (const Groups& groups : loop.splitAt(72)) {
        if (const Curve curve = curveOf(groups, convention)) {
            const AcGeCurve3d::Ptr inSpace = curve->inSpace();
            chain.push_back({curve, inSpace->startPoint().xy(), inSpace->endPoint().xy()});
        }
    }
    return chain;
}

double gapsIn(const std::vector<Chain>& chains) {
    // The remainder below joins the last edge to the first, so an open chain counts its opening
    // too. A lone edge is measured against itself, which gives zero for a full circle.
    double sum = 0;
    for (const Chain& chain : chains)
        for (std::size_t i = 0; i < chain.size(); ++i)
            sum += chain[i].end.distanceTo(chain[(i + 1) % chain.size()].start);
    return sum;
}

/// Gaps up to this are rounding.
double slackOf(const Chain& chain) {
    constexpr double kShareOfSize = 1e-4;
    AcDbExtents2d box;
    for (const Edge& edge : chain) {
        box.addPoint(edge.start);
        box.addPoint(edge.end);
    }
    // A boundary 300 wide and 200 high allows gaps of 0.05 in total.
    return box.isValid() ? kShareOfSize * (box.width() + box.height()) : 0;
}

/// Follows each edge by the nearest of the others, until the way back to the start is the shortest.
std::vector<Chain> relinked(Chain edges) {
    std::vector<Chain> chains;
    while (!edges.empty()) {
        Chain& chain = chains.emplace_back(1, edges.front());
        edges.erase(edges.begin());
        while (!edges.empty()) {
            const AcGePoint2d end = chain.back().end;
            const auto next =
                std::ranges::min_element(edges, {}, [&](const Edge& edge) { return edge.distanceTo(end); });
            // The chain closes only if its own start is strictly nearer than the nearest edge.
            // From start (0, 0) and end (10, 0), with an edge running from (10, 5) to (10, 1), 10
            // is not below 1, so the chain goes on. That edge is nearer by its end, so it is added
            // reversed.
            if (end.distanceTo(chain.front().start) < next->distanceTo(end))
                break;
            const bool runsBackward = end.distanceTo(next->end) < end.distanceTo(next->start);
            chain.push_back(runsBackward ? Edge{next->curve->reversed(), next->end, next->start} : *next);
            edges.erase(next);
        }
    }
    return chains;
}

/// The first reading of the edges in which they meet. A real gap stays, as no reading closes it much better.
std::vector<Chain> bestChainsOf(const Groups& loop) {
    const Chain stored = chainOf(loop, {});
    const double slack = slackOf(stored);
    std::vector<Chain> best{stored};
    const auto consider = [&](const auto& read) {
        // A candidate is read only while the best one has gaps above the slack, and it must more
        // than halve them: 10 gives way to 4 but not to 6.
        if (const double gaps = gapsIn(best); gaps > slack)
            if (std::vector<Chain> other = read(); gapsIn(other) < gaps / 2)
                best = std::move(other);
    };
    for (const Convention convention : kOtherConventions)
        consider([&] { return std::vector<Chain>{chainOf(loop, convention)}; });
    // Relinking searches the remaining edges for every link, so its cost grows with the square of
    // their number, which the limit bounds. It starts from the stored reading, not from the best
    // one so far.
    if (stored.size() <= limits::kMaxRelinkedHatchEdges)
        consider([&] { return relinked(stored); });
    if (stored.size() < loop.count(72))
        warn("broken edge of a hatch left out");
    return best;
}

} // namespace

// Gives one entry for each chain, so one stored loop may return several. If no edge is readable,
// the result is a single empty entry, not an empty list.
std::vector<HatchEdges> readEdgeLoops(const Groups& loop) {
    std::vector<HatchEdges> loops;
    for (const Chain& chain : bestChainsOf(loop)) {
        HatchEdges& edges = loops.emplace_back();
        for (const Edge& edge : chain)
            edges.push_back(edge.curve);
    }
    return loops;
}

} // namespace sheetwright::dxf

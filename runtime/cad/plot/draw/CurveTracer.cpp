/*
 * Strokes points, curves and polylines through the projector, and sends the faces of raised
 * outlines there too. The constructor settles pen, pattern and extrusion, and those choose the
 * path. Without a pattern a curve goes straight to traceSolid. With one, it is measured, laid out
 * in dashes, and each dash comes back to traceSolid as a curve of its own. traceSolid strokes the
 * samples or hands them to traceWall when there is an extrusion. Traits are held by reference and
 * still read while tracing, so they must be set before a tracer is made and must outlive it.
 */
#include "runtime/cad/plot/draw/CurveTracer.h"

#include "runtime/cad/entities/curves/AcDbPolyline.h"
#include "runtime/cad/entities/strokes/WallSteps.h"
#include "runtime/cad/geometry/curves/AcGePolyline3d.h"
#include "runtime/system/Diagnostics.h"

namespace sheetwright::plot {
namespace {

// Keeps the order of the points, so that top[i] stands over foot[i] when traceWall joins them.
std::vector<AcGePoint3d> raised(Points points, const AcGeVector3d& extrusion) {
    std::vector<AcGePoint3d> top(points.begin(), points.end());
    for (AcGePoint3d& point : top)
        point += extrusion;
    return top;
}

// Needs at least one point, since front() is read.
Ring closed(Points ring) {
    Ring points(ring.begin(), ring.end());
    points.push_back(ring.front());
    return points;
}

} // namespace

// Each segment adds what follows its start, so straight segments with first 1 and bound 3 give the
// vertices 1, 2 and 3.
std::vector<AcGePoint3d> centreLineOf(const AcDbPolyline& polyline, std::size_t first, std::size_t bound,
                                      double deviation) {
    std::vector<AcGePoint3d> points{polyline.getPointAt(first)};
    for (std::size_t i = first; i < bound; ++i) {
        if (polyline.getBulgeAt(i) != 0 && polyline.segType(i) == AcDbPolyline::kArc)
            polyline.getArcSegAt(i).appendSamplePoints(deviation, points);
        else
            points.push_back(polyline.getPointAt(i + 1));
    }
    return points;
}

CurveTracer::CurveTracer(Projector& projector, const Traits& traits, const AcGeVector3d& normal,
                         const DrawElement* drawElement)
    : projector_(projector), traits_(traits), drawElement_(drawElement), pen_(traits.pen()), normal_(normal) {
    // traceElements dereferences drawElement_ unchecked. That holds because there is no pattern
    // without it.
    if (drawElement)
        pattern_ = traits.dashPattern(projector.scale());
    // A wireframe that looks along the walls shows nothing of them.
    const bool seesWalls =
        projector.view().shading != Shading::Wireframe || projector.modelToPage().isPerspective();
    // With parallel projection, walls seen along the normal fall on to the curve itself.
    if (traits.thickness() != 0 && (seesWalls || !projector.seesFaceOn(normal)))
        extrusion_ = normal * traits.thickness();
}

std::optional<DashPattern> CurveTracer::patternFor(double length) const {
    if (!pattern_ || pattern_->canCover(length))
        return pattern_;
    warn("curve with too many dashes drawn solid");
    return std::nullopt;
}

// More than two points become one curve, so that the dashes run on round the corners.
void CurveTracer::trace(Points points) const {
    if (!pattern_ && !extrusion_)
        projector_.stroke(points, pen_);
    else if (points.size() == 2)
        trace(AcGeLineSeg3d(points[0], points[1]));
    else if (!points.empty())
        trace(AcGePolyline3d(points));
}

void CurveTracer::trace(const AcGeCurve3d& curve, bool closesPattern) const {
    if (!pattern_)
        return traceSolid(curve);
    const AcGeCurve3d::Ptr projection = foreshortened(curve);
    const AcGeCurve3d& measured = projection ? *projection : curve;
    const double length = measured.length();
    // Written as a negation so that a length that is not a number is drawn solid as well.
    if (!(length > 0) || !patternFor(length))
        return traceSolid(curve);

    // A plot style's linetype is meant to show even on a curve that is a little too short for it.
    DashLayout layout = CenterLinetypeOnLength(*pattern_, length);
    if (layout.count == 0 && traits_.takesLinetypeFromStyle())
        layout = CenterLinetypeOnLength(FitLinetypeToLength(*pattern_, length).pattern, length);
    if (layout.count == 0)
        return traceSolid(curve);
    // Starts from layout.pattern, not pattern_, as the step for plot styles may have replaced it.
    if (closesPattern && curve.isClosed())
        layout = FitLinetypeToLength(layout.pattern, length);
    // Distances come from the measured curve, but what is drawn lies on the real one.
    traceDashes(curve, measured, layout);
    traceElements(curve, layout, {normal_, projection.get()});
}

AcGeCurve3d::Ptr CurveTracer::foreshortened(const AcGeCurve3d& curve) const {
    if (!traits_.measuresDashesOnPaper() || projector_.modelToPage().isPerspective())
        return nullptr;
    const AcGeVector3d view = projector_.viewDirection();
    const bool keepsItsLength = curve.type() == AcGe::kLineSeg3d
                                    ? curve.firstDerivative(0).isPerpendicularTo(view)
                                    : normal_.isParallelTo(view);
    return keepsItsLength ? nullptr : curve.orthoProject({AcGePoint3d::kOrigin, view});
}

void CurveTracer::trace(const AcDbPolyline& polyline, std::size_t first, std::size_t bound) const {
    if (polyline.hasWidth())
        traceWide(polyline, first, bound);
    else if (pattern_ ? polyline.hasPlinegen() : !extrusion_)
        trace(centreLineOf(polyline, first, bound, projector_.deviation()));
    else
        traceSegments(polyline, first, bound);
}

void CurveTracer::traceSegments(const AcDbPolyline& polyline, std::size_t first, std::size_t bound) const {
    for (std::size_t i = first; i < bound; ++i) {
        if (polyline.segType(i) != AcDbPolyline::kArc) {
            trace(polyline.getLineSegAt(i));
            continue;
        }
        // An arc with its normal negated would show the linetype's shapes and texts from behind.
        AcGeCircArc3d arc = polyline.getArcSegAt(i);
        if (polyline.getBulgeAt(i) < 0)
            arc.reverseParam();
        trace(arc);
    }
}

void CurveTracer::traceDashes(const AcGeCurve3d& curve, const AcGeCurve3d& measured,
                              const DashLayout& layout) const {
    // A projection keeps each point's share of the parameter range.
    const auto paramAt = [&, range = measured.getInterval()](double distance) {
        // If the measured range is 0 to 2, a parameter of 0.5 is a quarter of it, and so becomes 5
        // on a curve that runs from 4 to 8. The clamp keeps rounding from leading past the ends.
        return curve.getInterval().at((range.clamp(measured.paramAtLength(distance)) - range.lowerBound()) /
                                      range.length());
    };
    const auto traceDot = [&](const AcGePoint3d& point) { traceSolid(AcGeLineSeg3d(point, point)); };
    const bool isStraight = curve.type() == AcGe::kLineSeg3d;

    layout.forEachDash([&](const Dash& dash) {
        const AcGePoint3d start = curve.evalPoint(paramAt(dash.from));
        // The thickness may be negative, hence std::abs. A dash from 3 to 5 with thickness -1
        // reaches 3 from its start.
        if (!projector_.mayShow(start, dash.to - dash.from + std::abs(traits_.thickness())))
            return;
        if (dash.to <= dash.from)
            return traceDot(start);
        if (!isStraight)
            return traceSolid(*curve.piece(paramAt(dash.from), paramAt(dash.to)));

        // On a line, a dot is not drawn out to the end. The end gets a dot of its own.
        const AcGePoint3d end = curve.evalPoint(paramAt(dash.to));
        if (!dash.dot)
            return traceSolid(AcGeLineSeg3d(start, end));
        traceDot(start);
        traceDot(end);
    });
}

void CurveTracer::traceElements(const AcGeCurve3d& curve, const DashLayout& layout,
                                const ElementPlacement& placement) const {
    if (layout.pattern.hasShapesOrTexts())
        placeLinetypeElements(curve, layout, placement,
                              {.mayShow = [&](const AcGePoint3d& point,
                                              double reach) { return projector_.mayShow(point, reach); },
                               .draw = *drawElement_});
}

void CurveTracer::traceSolid(const AcGeCurve3d& curve) const {
    if (curve.type() == AcGe::kLineSeg3d && !extrusion_)
        return projector_.stroke(std::array{curve.startPoint(), curve.endPoint()}, pen_);

    // Sampled even for a line, as traceWall takes points.
    const std::vector<AcGePoint3d> points = curve.getSamplePoints(projector_.deviation());
    if (!extrusion_)
        return projector_.stroke(points, pen_);

    const auto* arc = curve.type() == AcGe::kCircArc3d ? static_cast<const AcGeCircArc3d*>(&curve) : nullptr;
    traceWall(points, arc != nullptr);
    if (arc && projector_.view().shading == Shading::Wireframe) {
        // Without faces, a round wall would show little more than its two rims, so uprights are
        // set along it.
        forEachWallStep(*arc, [&](const AcGePoint3d& foot) { edge(std::array{foot, foot + *extrusion_}); });
    } else if (arc && arc->isClosed()) {
        face(points);
        face(raised(points, *extrusion_));
    }
}

void CurveTracer::traceWall(Points foot, bool isSmooth) const {
    if (foot.size() < 2)
        return;
    const std::vector<AcGePoint3d> top = raised(foot, *extrusion_);
    edge(foot);
    edge(top);
    // This is how a dot arrives from traceDashes. It bypasses edge(), which would leave it out
    // under flat shading.
    if (foot.front() == foot.back() && foot.size() == 2) // a point, of which only the upright is left
        return projector_.stroke(std::array{foot[0], top[0]}, pen_);

    const AcGeMatrix3d& toPage = projector_.modelToPage();
    const auto facesViewer = [&](std::size_t i) {
        const AcGePoint3d corner = toPage * foot[i];
        // The sign tells which side of the wall is turned to the page. It changes between two
        // neighbours at the outline of a round body.
        return (toPage * foot[i + 1] - corner).xy().crossProduct((toPage * top[i] - corner).xy()) > 0;
    };
    const bool isRing = foot.front().isEqualTo(foot.back());
    const std::size_t last = foot.size() - 1;
    for (std::size_t i = 0; i < last; ++i) {
        face(std::array{foot[i], foot[i + 1], top[i + 1], top[i]});
        // On a ring, wall 0 is compared with the last one: with 4 walls, i = 0 looks at wall 3 and
        // i = 2 at wall 1. An open wall never gets that far at i = 0.
        if (!isSmooth || (i == 0 && !isRing) || facesViewer(i) != facesViewer((i == 0 ? last : i) - 1))
            edge(std::array{foot[i], top[i]});
    }
    // A ring ends on the corner where it began, which the loop has dealt with.
    if (!isRing)
        edge(std::array{foot[last], top[last]});
}

void CurveTracer::traceFace(Points corners) const {
    face(corners);
    edge(closed(corners));
}

// The outline must not repeat its first corner, because closed() adds it. Four corners give two
// caps and four walls.
void CurveTracer::tracePrism(Points outline) const {
    if (!extrusion_)
        return traceFace(outline);
    face(outline);
    face(raised(outline, *extrusion_));
    traceWall(closed(outline), false);
}

void CurveTracer::edge(Points points) const {
    if (projector_.view().shading != Shading::Flat)
        projector_.stroke(points, pen_);
}

void CurveTracer::face(Points corners) const {
    projector_.face(corners, traits_.faceColor(), pen_.alpha);
}

} // namespace sheetwright::plot

/*
 * Draws a curve in the current linetype by one of several routes: the viewer's own dash array,
 * single pieces cut from the curve, or a solid line. `draw` settles the aspect and the projection
 * first, since the measured length and the choice of route depend on them, then scales the pattern
 * and lays it out. Pieces that are already dashes are drawn inside a `ContinuousLinetypeScope`, or
 * they would be dashed again. A curve with thickness also gets a copy at its top and, if switched
 * on, connecting edges.
 */
#include "module/capture/linetypes/DashWalk.h"

#include "module/capture/PdfGiWorldGeometry.h"
#include "module/capture/linetypes/ComplexLinetypeElements.h"
#include "module/capture/linetypes/LinePatterns.h"
#include "module/capture/linetypes/PageWindow.h"
#include "module/capture/linetypes/ProjectedLengths.h"
#include "module/capture/linetypes/ThicknessEdges.h"
#include "module/capture/traits/LinePattern.h"
#include "runtime/cad/geometry/curves/AcGeCircArc3d.h"
#include "runtime/cad/geometry/curves/AcGeLineSeg3d.h"
#include "runtime/system/ScopeExit.h"

#include <algorithm>

namespace sheetwright {
namespace {

// For an ellipse or a spline `extrusion_` stays unset, so it is drawn flat whatever the traits'
// thickness.
bool canHaveThickness(const AcGeCurve3d& curve) {
    return curve.type() != AcGe::kEllipArc3d && curve.type() != AcGe::kCubicSplineCurve3d;
}

AcGeCurve3d::Ptr pieceBetween(const AcGeCurve3d& curve, double fromDistance, double toDistance) {
    // Clamping keeps a distance at either end from leaving the curve's interval through rounding.
    const AcGeInterval params = curve.getInterval();
    return curve.piece(params.clamp(curve.paramAtLength(fromDistance)),
                       params.clamp(curve.paramAtLength(toDistance)));
}

// Both terms are zero when the axes are equally long and at right angles, so a turn or an even
// scaling gives false. Axes of lengths 2 and 1 give hypot(4 - 1, 0) = 3 against a limit of 0.004,
// hence true.
bool stretchesPlane(const AcGeMatrix3d& transform) {
    constexpr double kNoticeable = 1e-3;
    const AcGeVector3d x = transform.xAxis();
    const AcGeVector3d y = transform.yAxis();
    return std::hypot(x.lengthSqrd() - y.lengthSqrd(), 2 * x.dotProduct(y)) > kNoticeable * x.lengthSqrd();
}

AcGeLineSeg3d dotAt(const AcGePoint3d& point) {
    return {point, point};
}

} // namespace

bool DrawsDashed(const PdfGiWorldGeometry& geometry) {
    return !LinePatternIsEmpty(geometry.traits) && geometry.content.drawingMode() == folium::PaintOp::Stroke;
}

DashWalk::DashWalk(PdfGiWorldGeometry& geometry, const AcGeCurve3d& curve)
    : geometry_(geometry), traits_(geometry.traits), path_(geometry.pendingPath()), curve_(curve) {
    if (traits_.thickness() != 0 && canHaveThickness(curve))
        extrusion_ = traits_.normal() * traits_.thickness();
}

void DashWalk::draw() {
    if (!DrawsDashed(geometry_))
        return drawSolid(curve_);

    // Dashes that keep their size on the paper are measured on the curve as the viewport shows it.
    aspect_ = aspect();
    // `projection_` is set only when the shown length differs from the true one, and later steps
    // take its presence as the sign of that. A line of length 10 tilted 60 degrees out of the view
    // plane is measured as 5.
    if (isMeasuredOnPaper() && !aspect_.keepsItsLength)
        projection_ = curve_.orthoProject({AcGePoint3d::kOrigin, geometry_.context.modelViewDir});

    const double length = walked().length();
    const std::optional<DashPattern> pattern = DashPatternFor(traits_, length);
    if (!pattern || length <= curve_.startPoint().reach()) {
        const ContinuousLinetypeScope solid(traits_);
        return drawSolid(curve_);
    }

    const DashLayout layout = centered(*pattern, length);
    // On a closed curve the pattern is fitted to the whole length, so that it meets itself where
    // the curve closes.
    const auto closedUp = [&] {
        return curve_.isClosed() ? FitLinetypeToLength(layout.pattern, length) : layout;
    };
    // The order of these tests matters. Splitting needs at least one repeat of the pattern; a line
    // whose pattern starts with a dot gets its end dots even with none, so it is tested before the
    // curves that are too short.
    if (layout.count > 0 && !viewerCanDash(*pattern))
        drawDashesBySplitting(closedUp());
    else if (curve_.type() == AcGe::kLineSeg3d && LinePatternStartsWithZero(traits_))
        drawDotEndedLine(CenterLinetypeOnLength(*pattern, length));
    else if (layout.count == 0)
        drawTooShort(*pattern);
    else
        drawWithDashArray(curve_, curve_.type() == AcGe::kEllipArc3d ? layout : closedUp());
}

DashWalk::Aspect DashWalk::aspect() const {
    const AcGeVector3d& view = geometry_.context.modelViewDir;
    const auto inPlane = [&](const AcGeVector3d& normal) {
        return Aspect{normal, view.isParallelTo(normal), view.isParallelTo(normal)};
    };
    switch (curve_.type()) {
    case AcGe::kLineSeg3d: {
        // A line has no plane of its own, so its direction decides: at right angles to the view it
        // is not foreshortened.
        const bool trueLength = curve_.firstDerivative(0).isPerpendicularTo(view);
        return {traits_.normal(), trueLength, trueLength};
    }
    case AcGe::kCircArc3d:
        return inPlane(curve_.plane()->normal());
    case AcGe::kEllipArc3d:
    case AcGe::kCubicSplineCurve3d: {
        const std::optional<AcGePlane> plane = curve_.plane();
        const bool faceOn = plane && view.isParallelTo(plane->normal());
        // A spline that leaves every plane is dashed by the viewer however it is seen.
        return {std::nullopt, faceOn || !plane, faceOn};
    }
    case AcGe::kPolyline3d: {
        Aspect result = inPlane(traits_.normal());
        // A polyline that leaves its plane is foreshortened in places even when its normal points
        // along the view, so it still needs the projection.
        result.keepsItsLength = result.keepsItsLength && curve_.isPlanar();
        return result;
    }
    default:
        return inPlane(traits_.normal());
    }
}

bool DashWalk::isMeasuredOnPaper() const {
    // Under perspective the scale changes from point to point, so no single paper length fits the
    // pattern.
    return geometry_.context.scalesLinetypesToPaper() && !geometry_.modelToPage().isPerspective();
}

bool DashWalk::viewerCanDash(const DashPattern& pattern) const {
    if (!DashArrayHoldsAll(*pattern.linetype))
        return false;
    // The pattern was then measured on the curve as it is seen, which is also where the viewer
    // lays its dashes.
    if (projection_)
        return true;
    if (!aspect_.seenFaceOn || geometry_.modelToPage().isPerspective())
        return false;
    // In a stretched block the viewer's even dashes would run through the shapes and texts.
    return !pattern.hasShapesOrTexts() || !stretchesPlane(geometry_.transforms.modelToWorld());
}

// A plot style's linetype is meant to show even on a curve that is a little too short for it.
DashLayout DashWalk::centered(const DashPattern& pattern, double length) const {
    const DashLayout layout = CenterLinetypeOnLength(pattern, length);
    if (layout.count > 0 || !traits_.plotStylePenSetsLinetype())
        return layout;
    return CenterLinetypeOnLength(FitLinetypeToLength(pattern, length).pattern, length);
}

void DashWalk::addTopCopy(const AcGeCurve3d& curve) {
    if (!extrusion_)
        return;
    const AcGeCurve3d::Ptr top = curve.transformed(AcGeMatrix3d::translation(*extrusion_));
    // A figure of its own keeps the copy from running on from the end of the curve below.
    path_.beginFigure(top->startPoint());
    path_.addCurve(*top);
}

// Applies no linetype itself: the caller has either found that the curve is not dashed or made the
// linetype continuous. The cast to an arc rests on the type test before it.
void DashWalk::drawSolid(const AcGeCurve3d& curve) {
    path_.addCurve(curve);
    addTopCopy(curve);
    if (!extrusion_ || !geometry_.state.extrusionEdgeSwitch)
        return;
    if (curve.type() == AcGe::kCircArc3d)
        DrawArcThicknessEdges(path_, static_cast<const AcGeCircArc3d&>(curve), *extrusion_);
    else
        DrawCurveThicknessEdges(path_, curve, *extrusion_);
}

bool DashWalk::isDottedEllipse() const {
    return curve_.type() == AcGe::kEllipArc3d && LinePatternIsDotsOnly(traits_);
}

// Where another pattern would be drawn solid, a dotted ellipse gets its dots at a small size on the paper.
DashPattern DashWalk::withCloseDots(const DashPattern& pattern) const {
    constexpr double kScaleOnPaper = 0.2;
    // At a context scale of 0.05 and a linetype factor of 1 this gives 0.2 / 0.05 * 1 = 4 in model
    // units, which is 0.2 again on the paper.
    return {pattern.linetype, kScaleOnPaper / geometry_.context.scale * geometry_.context.linetypeFactor()};
}

void DashWalk::drawTooShort(const DashPattern& pattern) {
    if (isDottedEllipse())
        return drawUnderDashArray(curve_, withCloseDots(pattern), 0);
    const ContinuousLinetypeScope solid(traits_);
    drawSolid(curve_);
}

void DashWalk::drawDashesBySplitting(const DashLayout& layout) {
    const ContinuousLinetypeScope solid(traits_);
    {
        // Shapes and texts are drawn without thickness edges. The block ends before the dashes are
        // cut, because `drawSolid` needs the switch back at its former value.
        const ScopedValue noEdges(geometry_.state.extrusionEdgeSwitch, false);
        DrawComplexLinetypeElements(geometry_, curve_, layout, {aspect_.normal, projection_.get()});
    }
    // Measured on the projection, the dashes are cut from the curve at the parameters of the same points.
    const std::optional<ProjectedLengths> onPaper =
        projection_ ? std::optional<ProjectedLengths>(std::in_place, curve_, geometry_.context.modelViewDir,
                                                      projection_->length())
                    : std::nullopt;
    const AcGeInterval params = curve_.getInterval();
    const auto paramAt = [&](double distance) {
        return params.clamp(onPaper ? onPaper->paramAtLength(distance) : curve_.paramAtLength(distance));
    };
    const PageWindow window(geometry_);
    layout.forEachDash([&](const Dash& dash) {
        // The page test comes before the piece is cut, which spares the work for dashes off the
        // page. A dash from 12 to 15 is tested by its start point with a reach of 3.
        const AcGePoint3d start = curve_.evalPoint(paramAt(dash.dot.value_or(dash.from)));
        if (!window.mayShow(start, dash.to - dash.from))
            return;
        if (dash.dot)
            drawSolid(dotAt(start));
        else
            drawSolid(*curve_.piece(paramAt(dash.from), paramAt(dash.to)));
    });
}

// The line gets a dot at each end. The pattern runs between them, and stops just short of its own first and
// last dot, which would crowd those.
void DashWalk::drawDotEndedLine(const DashLayout& layout) {
    {
        const ContinuousLinetypeScope solid(traits_);
        drawSolid(dotAt(curve_.startPoint()));
        drawSolid(dotAt(curve_.endPoint()));
    }
    // When no repeat of a dots-only pattern fits, the two end dots are all there is to draw.
    if (layout.count == 0 && LinePatternIsDotsOnly(traits_))
        return;

    constexpr double kNudge = 0.001;
    // With length 10, offset 1 and pattern length 2, the inset is 1 + min(0.001, 0.02) = 1.001 and
    // the share 0.1001. The cap of 0.5 shrinks the inner line to its midpoint at worst, where a
    // larger share would turn it round.
    const double inset = std::abs(layout.offset) + std::min(kNudge, layout.pattern.length() / 100);
    const double share = std::min(inset / layout.length, 0.5);
    const AcGeLineSeg3d inner(curve_.evalPoint(share), curve_.evalPoint(1 - share));
    if (layout.count == 0) {
        const ContinuousLinetypeScope solid(traits_);
        return drawSolid(inner);
    }
    // Cut by the same share, so that edges and elements are measured on the inner part too.
    if (projection_)
        projection_ = projection_->piece(share, 1 - share);
    // The length left in that example is 10 - 2.002 = 7.998. The offset is positive here, so
    // `drawEndPieces` adds nothing to the end dots.
    drawWithDashArray(
        inner, {layout.pattern, layout.length - 2 * inset, layout.count, kNudge / geometry_.context.scale});
}

void DashWalk::drawUnderDashArray(const AcGeCurve3d& curve, const DashPattern& pattern, double phase) {
    // Holds until the function returns, so the curve and its top copy are both added under the
    // scaled pattern and its phase.
    const ScaledLinetypeScope scaled(geometry_, pattern);
    SetLinePatternPhase(geometry_, phase);
    // The viewer starts the pattern anew only in a new subpath.
    path_.beginFigure(curve.startPoint());
    path_.addCurve(curve);
    addTopCopy(curve);
}

void DashWalk::drawWithDashArray(const AcGeCurve3d& curve, const DashLayout& layout) {
    drawUnderDashArray(curve, layout.pattern, layout.offset);
    drawEndPieces(layout);
    if (!extrusion_ && !layout.pattern.hasShapesOrTexts())
        return;
    // The dashes are finished by now. Edges and elements must not take up the pattern, and
    // `DrawComplexLinetypeElements` expects a continuous linetype.
    const ContinuousLinetypeScope solid(traits_);
    drawDashEdges(curve, layout);
    DrawComplexLinetypeElements(geometry_, curve, layout, {aspect_.normal, projection_.get()});
}

// With a negative offset the pattern starts inside the curve, and these draw its first and last dash out.
void DashWalk::drawEndPieces(const DashLayout& layout) {
    // An offset of -0.7 on a length of 10 gives the pieces from 0 to 0.7 and from 9.3 to 10.
    const double size = -layout.offset;
    if (size <= curve_.startPoint().reach())
        return;
    const AcGeCurve3d::Ptr pieces[] = {pieceBetween(walked(), 0, size),
                                       pieceBetween(walked(), layout.length - size, layout.length)};
    // A solid end piece would stand out as a dash among the dots, so it is dotted as well.
    if (isDottedEllipse()) {
        for (const AcGeCurve3d::Ptr& piece : pieces)
            drawUnderDashArray(*piece, withCloseDots(layout.pattern), 0);
        return;
    }
    const ContinuousLinetypeScope solid(traits_);
    for (const AcGeCurve3d::Ptr& piece : pieces) {
        path_.addCurve(*piece);
        addTopCopy(*piece);
    }
}

void DashWalk::drawDashEdges(const AcGeCurve3d& curve, const DashLayout& layout) {
    if (!extrusion_ || !geometry_.state.extrusionEdgeSwitch)
        return;
    if (curve.type() == AcGe::kCircArc3d) {
        // An arc that is seen face-on shows nothing of its wall.
        if (!projection_)
            return;
        DrawDashedArcThicknessEdges(path_, static_cast<const AcGeCircArc3d&>(curve), *extrusion_, layout,
                                    *projection_, geometry_.context.modelViewDir);
    } else if (&curve == &curve_) { // the inner part of a line with end dots has no ends of its own
        DrawCurveThicknessEdges(path_, curve, *extrusion_);
    }
    // Arcs that were not turned back above come here too. The layout's distances hold on the
    // projection when there is one, so the edges are placed along that.
    DrawDashThicknessEdges(path_, projection_ ? *projection_ : curve, *extrusion_, layout);
}

} // namespace sheetwright

// The curve tracer's polylines with width. Their pieces are filled where they are seen face-on, and are
// bodies elsewhere.

#include "runtime/cad/entities/curves/AcDbPolyline.h"
#include "runtime/cad/entities/strokes/WallSteps.h"
#include "runtime/cad/entities/strokes/WidePolylineCutter.h"
#include "runtime/cad/plot/draw/CurveTracer.h"

namespace sheetwright::plot {

// Receives the pieces a polyline with width is cut into and passes them on as areas or as bodies.
// traceWide runs the cutter, which calls back here for each piece, arc or thin stretch. When the
// pieces are filled, their rings gather in filled_ until finish hands them to the projector in one
// go; otherwise each ring becomes a prism at once. finish therefore has to come after the cutter
// is done.
class CurveTracer::WidePieces final : public WidePieceReceiver {
public:
    explicit WidePieces(const CurveTracer& tracer)
        : tracer_(tracer), projector_(tracer.projector_),
          isFilled_(tracer.traits_.fillsAreas() && !tracer.extrusion_ &&
                    projector_.seesFaceOn(tracer.normal_)) {}

    void drawWidePiece(WideEdge start, WideEdge end) override {
        // A ring that crosses itself has two halves turning opposite ways, and one of them could
        // cancel a neighbour under the NonZero rule.
        if (isFilled_)
            uncrossEdges(start, end);
        add({start.left, end.left, end.right, start.right});
    }

    void drawWideArc(AcGeCircArc3d arc, Taper widths, const AcGeVector3d& normal) override {
        if (widths.isThin())
            return drawThin(arc);
        const WideSegment segment{{}, arc, widths, normal};
        if (!isFilled_ && projector_.view().shading == Shading::Wireframe)
            return addRibs(segment);
        // The outer edge bends over the longest way, so it decides how many samples the tolerance
        // needs: radius 10 with widths up to 4 is sampled at 12. The inner edge uses the same
        // fractions.
        const AcGeCircArc3d outerSide(arc.center(), arc.normal(), arc.refVec(),
                                      arc.radius() + widths.widest() / 2, arc.startAng(), arc.endAng());
        const std::size_t count = outerSide.getSamplePoints(projector_.deviation()).size();
        Ring outline(2 * count);
        // The left edge runs forwards and the right one back, which closes the ring. With 5
        // samples, sample 1 fills places 1 and 8. Dividing by count - 1 needs at least two
        // samples.
        for (std::size_t i = 0; i < count; ++i) {
            const WideEdge across = segment.squareEdgeAt(double(i) / double(count - 1));
            outline[i] = across.left;
            outline[2 * count - 1 - i] = across.right;
        }
        add(std::move(outline));
    }

    void drawThin(const AcGeCurve3d& curve) override { tracer_.traceSolid(curve); }

    void drawElements(const AcGeCurve3d& curve, const DashLayout& layout,
                      const ElementPlacement& placement) override {
        tracer_.traceElements(curve, layout, placement);
    }

    bool mayShow(const AcGePoint3d& point, double reach) const override {
        // An extruded piece can reach beyond its curve by the thickness, in either direction.
        return projector_.mayShow(point, reach + std::abs(tracer_.traits_.thickness()));
    }

    /// All pieces turn the same way, so filled together they leave no hole where they overlap and no seam.
    void finish() { projector_.fill(filled_, FillRule::NonZero, tracer_.pen_); }

private:
    // A wireframe shows a wide arc as a row of narrow pieces, quarter turn by quarter turn.
    void addRibs(const WideSegment& segment) {
        const double sweep = segment.arc->sweep();
        // A sweep of 2 radians gives pieces of 1.571 and 0.429. The small tolerance keeps rounding
        // from adding an empty last one. Edges are placed by their share of the whole sweep, so
        // the taper runs on across the quarters.
        for (double start = 0; start < sweep - 1e-9; start += kHalfPi) {
            const double quarter = std::min(kHalfPi, sweep - start);
            const int steps = ribStepsOf(quarter);
            const auto edgeAt = [&](int step) {
                return segment.squareEdgeAt((start + quarter * step / steps) / sweep);
            };
            for (int step = 0; step < steps; ++step)
                drawWidePiece(edgeAt(step), edgeAt(step + 1));
        }
    }

    void add(Ring outline) {
        if (isFilled_)
            filled_.push_back(std::move(outline));
        else
            tracer_.tracePrism(outline);
    }

    // The order matters: isFilled_ is initialized from projector_, which has to be declared before
    // it.
    const CurveTracer& tracer_;
    Projector& projector_;
    const bool isFilled_;
    std::vector<Ring> filled_;
};

void CurveTracer::traceWide(const AcDbPolyline& polyline, std::size_t first, std::size_t bound) const {
    WidePieces pieces(*this);
    WidePolylineCutter cutter(polyline, first, bound, pieces);
    // The dash pattern depends on the length of the whole run, so the cutter measures it before
    // cutting.
    cutter.cut(patternFor(cutter.length()), traits_.takesLinetypeFromStyle());
    pieces.finish();
}

} // namespace sheetwright::plot

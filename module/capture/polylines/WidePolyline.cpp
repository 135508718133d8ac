#include "module/capture/polylines/WidePolyline.h"

#include "module/capture/PdfGiWorldGeometry.h"
#include "module/capture/linetypes/ComplexLinetypeElements.h"
#include "module/capture/linetypes/LinePatterns.h"
#include "module/capture/linetypes/PageWindow.h"
#include "module/capture/polylines/WideOutline.h"
#include "runtime/cad/entities/curves/AcDbPolyline.h"

namespace sheetwright {
namespace {

class WidePolylineDrawer {
public:
    WidePolylineDrawer(PdfGiWorldGeometry& geometry, const AcDbPolyline& polyline, std::size_t first,
                       std::size_t bound)
        : geometry_(geometry), polyline_(polyline), segments_(WideSegmentsOf(polyline, first, bound)),
          isRing_(polyline.isClosed() && first == 0 && bound == polyline.numSegments()),
          filled_(geometry.context.fillMode && !geometry.state.fillSuppressed &&
                  geometry.context.modelViewDir.isParallelTo(polyline.normal())),
          outline_(geometry, filled_), window_(geometry) {}

    void draw(std::size_t first, std::size_t bound) {
        const double length = PolylineOuterLength(segments_);
        const std::optional<DashPattern> pattern = DashPatternFor(geometry_.traits, length);
        const ContinuousLinetypeScope solid(geometry_.traits);
        if (!pattern)
            drawJoined();
        else if (polyline_.hasPlinegen() && polyline_.getConstantWidth() != 0)
            drawDashedThroughout(*pattern, length);
        else
            drawDashedBySegment(*pattern);
        if (pattern || polyline_.hasBulges())
            drawRepeatedVertices(first, bound);
        outline_.finish();
    }

private:
    // Where a segment lies in a layout of dashes.
    struct Stretch {
        const DashLayout& layout;
        double from;
        double length;
    };

    void drawJoined() {
        const std::size_t count = segments_.size();
        for (std::size_t i = 0; i < count; ++i) {
            const WideSegment& segment = segments_[i];
            if (segment.arc || segment.widths.isThin()) {
                drawPiece(segment, 0, 1);
                continue;
            }
            const WideSegment* previous = i > 0 || isRing_ ? &segments_[(i + count - 1) % count] : nullptr;
            const WideSegment* next = i + 1 < count || isRing_ ? &segments_[(i + 1) % count] : nullptr;
            outline_.drawWidePiece(StartEdge(segment, previous), EndEdge(segment, next));
        }
    }

    // One pattern runs on across the vertices.
    void drawDashedThroughout(const DashPattern& pattern, double length) {
        DashLayout layout = CenterLinetypeOnLength(pattern, length);
        if (polyline_.isClosed() || (layout.count == 0 && geometry_.traits.plotStylePenSetsLinetype()))
            layout = FitLinetypeToLength(pattern, length);
        if (layout.count == 0)
            return drawJoined();

        double from = 0;
        for (const WideSegment& segment : segments_) {
            drawDashes(segment, {layout, from, segment.outerLength()}, false);
            drawElements(segment, layout.part(from, segment.outerLength()));
            from += segment.outerLength();
        }
    }

    void drawDashedBySegment(DashPattern pattern) {
        if (polyline_.isClosed() && geometry_.traits.plotStylePenSetsLinetype() &&
            polyline_.length() < pattern.length())
            pattern = FitLinetypeToLength(pattern, polyline_.length()).pattern;
        const bool beginsWithDot = pattern.elements().front().length == 0;

        for (const WideSegment& segment : segments_) {
            const DashLayout layout = CenterLinetypeOnLength(pattern, segment.outerLength());
            if (segment.arc && layout.count == 0) {
                drawPiece(segment, 0, 1);
                continue;
            }
            drawDashes(segment, {layout, 0, layout.length}, segment.arc && beginsWithDot);
            drawElements(segment, layout);
        }
    }

    // With `dotsAtEnds`, a first and last dot that would be drawn out to the ends are moved there instead.
    void drawDashes(const WideSegment& segment, const Stretch& stretch, bool dotsAtEnds) {
        const AcGeCurve3d& curve = segment.curve();
        stretch.layout.forEachDash(stretch.from, stretch.from + stretch.length, [&](const Dash& dash) {
            const double from = (dash.from - stretch.from) / stretch.length;
            const double to = (dash.to - stretch.from) / stretch.length;
            const AcGePoint3d start = curve.evalPoint(curve.getInterval().at(from));
            if (!window_.mayShow(start, dash.to - dash.from + segment.widths.widest()))
                return;
            if (dash.dot && (dotsAtEnds || to <= from)) {
                const WideEdge across = segment.squareEdgeAt(from == 0 ? from : to);
                outline_.drawThin(AcGeLineSeg3d(across.left, across.right));
            } else {
                drawPiece(segment, from, to);
            }
        });
    }

    // The part between two fractions of the segment, cut square.
    void drawPiece(const WideSegment& segment, double from, double to) {
        if (segment.arc) {
            AcGeCircArc3d arc = *segment.arc;
            arc.setAngles(arc.getInterval().at(from), arc.getInterval().at(to));
            outline_.drawWideArc(arc, segment.widths.between(from, to), segment.normal);
        } else if (segment.widths.isThin()) {
            outline_.drawThin(AcGeLineSeg3d(segment.chord.evalPoint(from), segment.chord.evalPoint(to)));
        } else {
            outline_.drawWidePiece(segment.squareEdgeAt(from), segment.squareEdgeAt(to));
        }
    }

    // Shapes and texts stand on the centre line, which on an arc is shorter than the edge that was measured.
    void drawElements(const WideSegment& segment, const DashLayout& layout) {
        const double shrink = segment.curve().length() / layout.length;
        const DashLayout onCenterLine{layout.pattern.scaledBy(shrink), layout.length * shrink, layout.count,
                                      layout.offset * shrink};
        DrawComplexLinetypeElements(geometry_, segment.curve(), onCenterLine,
                                    {.normal = segment.normal, .sizeFactor = 1 / shrink});
    }

    // A dot has no area, so among filled pieces it would not show.
    void drawRepeatedVertices(std::size_t first, std::size_t bound) {
        for (std::size_t i = first; i < bound && !filled_; ++i)
            if (polyline_.segType(i) == AcDbPolyline::kCoincident)
                outline_.drawThin(AcGeLineSeg3d(polyline_.getPointAt(i), polyline_.getPointAt(i)));
    }

    PdfGiWorldGeometry& geometry_;
    const AcDbPolyline& polyline_;
    const std::vector<WideSegment> segments_;
    const bool isRing_;
    const bool filled_;
    WideOutline outline_;
    const PageWindow window_;
};

} // namespace

void DrawWidePolyline(PdfGiWorldGeometry& geometry, const AcDbPolyline& polyline, std::size_t first,
                      std::size_t bound) {
    WidePolylineDrawer(geometry, polyline, first, bound).draw(first, bound);
}

} // namespace sheetwright

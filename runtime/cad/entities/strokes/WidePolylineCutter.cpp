/*
 * Breaks a wide polyline into pieces and hands them to a receiver, which does the drawing. Without
 * a pattern, the straight segments are joined to their neighbours by miters; with one, the dashes
 * either run on across the vertices or start afresh on each segment. Dash positions are measured
 * on the outer length of the segments and turned into fractions of a segment before a piece is
 * cut.
 */
#include "runtime/cad/entities/strokes/WidePolylineCutter.h"

#include "runtime/cad/entities/curves/AcDbPolyline.h"

namespace sheetwright {

// Only a closed polyline taken whole is a ring. In a part of one, the first and last segments have
// no neighbour to join.
WidePolylineCutter::WidePolylineCutter(const AcDbPolyline& polyline, std::size_t first, std::size_t bound,
                                       WidePieceReceiver& receiver)
    : polyline_(polyline), segments_(WideSegmentsOf(polyline, first, bound)),
      isRing_(polyline.isClosed() && first == 0 && bound == polyline.numSegments()), receiver_(receiver) {}

void WidePolylineCutter::cut(const std::optional<DashPattern>& pattern, bool isOfPlotStyle) {
    if (!pattern)
        drawJoined();
    else if (polyline_.hasPlinegen() && polyline_.getConstantWidth() != 0)
        drawDashedThroughout(*pattern, isOfPlotStyle);
    else
        drawDashedBySegment(*pattern, isOfPlotStyle);
}

void WidePolylineCutter::drawJoined() {
    const std::size_t count = segments_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const WideSegment& segment = segments_[i];
        if (segment.arc || segment.widths.isThin()) {
            drawPiece(segment, 0, 1);
            continue;
        }
        // In a ring of four, segment 0 has 3 before it and segment 3 has 0 after it. Adding the
        // count first keeps the unsigned index from wrapping below zero.
        const WideSegment* previous = i > 0 || isRing_ ? &segments_[(i + count - 1) % count] : nullptr;
        const WideSegment* next = i + 1 < count || isRing_ ? &segments_[(i + 1) % count] : nullptr;
        receiver_.drawWidePiece(StartEdge(segment, previous), EndEdge(segment, next));
    }
}

// One pattern runs on across the vertices.
void WidePolylineCutter::drawDashedThroughout(const DashPattern& pattern, bool isOfPlotStyle) {
    DashLayout layout = CenterLinetypeOnLength(pattern, length());
    if (polyline_.isClosed() || (layout.count == 0 && isOfPlotStyle))
        layout = FitLinetypeToLength(pattern, length());
    if (layout.count == 0)
        return drawJoined();

    // The running start has to grow by the same outer lengths that length() adds up, or the dashes
    // would drift from the layout.
    double from = 0;
    for (const WideSegment& segment : segments_) {
        drawDashes(segment, {layout, from, segment.outerLength()}, false);
        drawElements(segment, layout.part(from, segment.outerLength()));
        from += segment.outerLength();
    }
}

void WidePolylineCutter::drawDashedBySegment(DashPattern pattern, bool isOfPlotStyle) {
    if (polyline_.isClosed() && isOfPlotStyle && polyline_.length() < pattern.length())
        pattern = FitLinetypeToLength(pattern, polyline_.length()).pattern;
    // The pattern must have at least one element here.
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
void WidePolylineCutter::drawDashes(const WideSegment& segment, const Stretch& stretch, bool dotsAtEnds) {
    const AcGeCurve3d& curve = segment.curve();
    stretch.layout.forEachDash(stretch.from, stretch.from + stretch.length, [&](const Dash& dash) {
        // A stretch that starts at 30 and is 20 long turns a dash from 35 to 40 into the fractions
        // 0.25 to 0.5.
        const double from = (dash.from - stretch.from) / stretch.length;
        const double to = (dash.to - stretch.from) / stretch.length;
        const AcGePoint3d start = curve.evalPoint(curve.getInterval().at(from));
        if (!receiver_.mayShow(start, dash.to - dash.from + segment.widths.widest()))
            return;
        if (dash.dot && (dotsAtEnds || to <= from)) {
            // A dot drawn out from 0 to 0.1 is set at 0, and one from 0.9 to 1 at 1. A dot without
            // extent has both fractions equal, so the choice makes no difference.
            const WideEdge across = segment.squareEdgeAt(from == 0 ? from : to);
            receiver_.drawThin(AcGeLineSeg3d(across.left, across.right));
        } else {
            drawPiece(segment, from, to);
        }
    });
}

// The part between two fractions of the segment, cut square.
void WidePolylineCutter::drawPiece(const WideSegment& segment, double from, double to) {
    // An arc goes to drawWideArc whatever its widths, so the receiver may get one whose widths are
    // both 0.
    if (segment.arc) {
        AcGeCircArc3d arc = *segment.arc;
        arc.setAngles(arc.getInterval().at(from), arc.getInterval().at(to));
        receiver_.drawWideArc(arc, segment.widths.between(from, to), segment.normal);
    } else if (segment.widths.isThin()) {
        receiver_.drawThin(AcGeLineSeg3d(segment.chord.evalPoint(from), segment.chord.evalPoint(to)));
    } else {
        receiver_.drawWidePiece(segment.squareEdgeAt(from), segment.squareEdgeAt(to));
    }
}

// Shapes and texts stand on the centre line, which on an arc is shorter than the edge that was measured.
void WidePolylineCutter::drawElements(const WideSegment& segment, const DashLayout& layout) {
    // A half turn of radius 10 and width 2 measures 11 pi outside and 10 pi along the centre, so
    // pattern, length and offset shrink by 10/11. The size factor of 11/10 undoes this for the
    // size of the shapes. On a straight segment both factors are 1.
    const double shrink = segment.curve().length() / layout.length;
    const DashLayout onCenterLine{layout.pattern.scaledBy(shrink), layout.length * shrink, layout.count,
                                  layout.offset * shrink};
    receiver_.drawElements(segment.curve(), onCenterLine,
                           {.normal = segment.normal, .sizeFactor = 1 / shrink});
}

} // namespace sheetwright

// The primitive through which a light polyline hands itself over whole.
#include "module/capture/PdfGiWorldGeometry.h"
#include "module/capture/linetypes/DashWalk.h"
#include "module/capture/polylines/WidePolyline.h"
#include "runtime/cad/entities/curves/AcDbPolyline.h"
#include "runtime/cad/geometry/curves/AcGeCompositeCurve3d.h"
#include "runtime/system/ScopeExit.h"

#include <algorithm>

namespace sheetwright {
namespace {

void addAsOneStroke(GeometricPath& path, const AcDbPolyline& polyline, std::size_t first, std::size_t bound) {
    path.moveTo(polyline.getPointAt(first));
    for (std::size_t i = first; i < bound; ++i) {
        // Both tests are needed: a segment can have a bulge without being an arc, for instance
        // when its two vertices coincide, and is then drawn as a line.
        if (polyline.getBulgeAt(i) != 0 && polyline.segType(i) == AcDbPolyline::kArc)
            path.continueWith(polyline.getArcSegAt(i));
        else
            path.lineTo(polyline.getPointAt(i + 1));
    }
}

// The composite gets copies of the segments, so it does not depend on the polyline. Whatever is
// not an arc goes in as a line.
AcGeCompositeCurve3d compositeFromPolylineSegments(const AcDbPolyline& polyline, std::size_t first,
                                                   std::size_t bound) {
    std::vector<AcGeCurve3d::Ptr> curves;
    curves.reserve(bound - first);
    for (std::size_t i = first; i < bound; ++i)
        curves.push_back(polyline.segType(i) == AcDbPolyline::kArc ? polyline.getArcSegAt(i).copy()
                                                                   : polyline.getLineSegAt(i).copy());
    return AcGeCompositeCurve3d(std::move(curves));
}

void drawSegment(PdfGiWorldGeometry& geometry, const AcDbPolyline& polyline, std::size_t index) {
    if (polyline.segType(index) != AcDbPolyline::kArc)
        return geometry.drawLinetypedLine(polyline.getLineSegAt(index));
    // An arc with its normal negated would show the linetype's shapes and texts from behind.
    AcGeCircArc3d arc = polyline.getArcSegAt(index);
    // A negative bulge turns clockwise about the polyline's normal. Reversing the arc brings its
    // normal back to the polyline's side, but makes it run from the segment's end to its start.
    if (polyline.getBulgeAt(index) < 0)
        arc.reverseParam();
    geometry.drawLinetypedArc(arc);
}

void drawThinPolyline(PdfGiWorldGeometry& geometry, const AcDbPolyline& polyline, std::size_t first,
                      std::size_t bound) {
    // Without dashes or thickness the segments join the pending path as one connected stroke, so
    // corners are joined rather than capped.
    if (!DrawsDashed(geometry) && geometry.traits.thickness() == 0) {
        addAsOneStroke(geometry.pendingPath(), polyline, first, bound);
    } else if (polyline.hasPlinegen()) {
        // One curve for all segments lets the linetype run on through the vertices; the loop below
        // starts it afresh at each segment.
        geometry.drawLinetypedCompositeCurve(compositeFromPolylineSegments(polyline, first, bound));
    } else {
        for (std::size_t i = first; i < bound; ++i)
            drawSegment(geometry, polyline, i);
    }
}

} // namespace

bool PdfGiWorldGeometry::pline(const AcDbPolyline& polyline, std::uint32_t fromIndex,
                               std::uint32_t segmentCount) {
    // A closed polyline has one segment more for its closing edge: a count of 3 on a closed
    // polyline of four segments asks for 4 and draws it whole. A count of 0 takes all segments.
    const std::size_t asked = std::size_t{segmentCount} + (polyline.isClosed() ? 1 : 0);
    const std::size_t bound =
        segmentCount == 0 ? polyline.numSegments() : std::min(asked, polyline.numSegments());
    // Also catches a polyline without segments, so the drawers below get at least one.
    if (fromIndex >= bound)
        return false;

    // Seen along its normal, a polyline shows nothing of its thickness.
    const ScopeExit restoreThickness(
        [this, previous = traits.thickness()] { traits.setThickness(previous); });
    // Has to come before the drawing, which reads thickness and normal from the traits. A
    // thickness of 0 also opens the way to the single stroke in `drawThinPolyline`.
    traits.setThicknessAndNormal(
        context.modelViewDir.isParallelTo(polyline.normal()) ? 0 : polyline.thickness(), polyline.normal());
    if (polyline.hasWidth())
        DrawWidePolyline(*this, polyline, fromIndex, bound);
    else
        drawThinPolyline(*this, polyline, fromIndex, bound);
    return false;
}

} // namespace sheetwright

// Collects the pieces of one polyline with width. A PDF stroke cannot taper, so each piece is a closed
// outline.
//
// All outlines turn the same way and are filled together by the winding rule. That way pieces that overlap
// leave no hole, and pieces that touch leave no seam.
#pragma once

#include "module/capture/paths/GeometricPath.h"
#include "module/capture/polylines/WideSegments.h"

namespace sheetwright {

class PdfGiWorldGeometry;

class WideOutline {
public:
    /// Pieces that are not filled are outlined, and raised by the thickness in force.
    WideOutline(PdfGiWorldGeometry& geometry, bool filled);

    void drawWidePiece(WideEdge start, WideEdge end);
    /// `normal` is the polyline's, which an arc that turns clockwise has negated.
    void drawWideArc(AcGeCircArc3d arc, Taper widths, const AcGeVector3d& normal);
    /// For a segment without width, and for a dot, which is a line across the width.
    void drawThin(const AcGeCurve3d& curve);

    /// Writes what was collected. The caller has made the linetype continuous.
    void finish();

private:
    void drawArcPiece(const AcGeCircArc3d& arc, const Taper& widths);
    void drawRadialLines(const AcGeCircArc3d& arc, const AcGeCircArc3d& inner, const AcGeCircArc3d& outer);
    void addUprights(std::initializer_list<AcGePoint3d> feet);

    PdfGiWorldGeometry& geometry_;
    const bool filled_;
    std::optional<AcGeVector3d> extrusion_;
    GeometricPath outlines_;
    GeometricPath thinCurves_;
    GeometricPath shading_; ///< lines that have no copy at the top
};

} // namespace sheetwright

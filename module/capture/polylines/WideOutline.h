// Collects the pieces of one polyline with width. A PDF stroke cannot taper, so each piece is a closed
// outline.
//
// All outlines turn the same way and are filled together by the winding rule. That way pieces that overlap
// leave no hole, and pieces that touch leave no seam.
#pragma once

#include "module/capture/linetypes/PageWindow.h"
#include "module/capture/paths/GeometricPath.h"
#include "runtime/cad/entities/strokes/WidePolylineCutter.h"

namespace sheetwright {

class PdfGiWorldGeometry;

class WideOutline final : public WidePieceReceiver {
public:
    /// Pieces that are not filled are outlined, and raised by the thickness in force.
    WideOutline(PdfGiWorldGeometry& geometry, bool filled);

    void drawWidePiece(WideEdge start, WideEdge end) override;
    void drawWideArc(AcGeCircArc3d arc, Taper widths, const AcGeVector3d& normal) override;
    void drawThin(const AcGeCurve3d& curve) override;
    void drawElements(const AcGeCurve3d& curve, const DashLayout& layout,
                      const ElementPlacement& placement) override;
    bool mayShow(const AcGePoint3d& point, double reach) const override {
        return window_.mayShow(point, reach);
    }

    /// Writes what was collected. The caller has made the linetype continuous.
    void finish();

private:
    void drawArcPiece(const AcGeCircArc3d& arc, const Taper& widths);
    void drawRadialLines(const AcGeCircArc3d& arc, const AcGeCircArc3d& inner, const AcGeCircArc3d& outer);
    void addUprights(std::initializer_list<AcGePoint3d> feet);

    PdfGiWorldGeometry& geometry_;
    const PageWindow window_;
    const bool filled_;
    std::optional<AcGeVector3d> extrusion_;
    GeometricPath outlines_;
    GeometricPath thinCurves_;
    GeometricPath shading_; ///< lines that have no copy at the top
};

} // namespace sheetwright

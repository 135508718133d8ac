// Turns curves into polylines: dash by dash where there is a linetype, and with walls where there is a
// thickness.
#pragma once

#include "runtime/cad/entities/strokes/LinetypeElements.h"
#include "runtime/cad/geometry/curves/AcGeCurve3d.h"
#include "runtime/cad/plot/draw/Projector.h"
#include "runtime/cad/plot/draw/Traits.h"

namespace sheetwright {
class AcDbPolyline;
}

namespace sheetwright::plot {

/// Made for one primitive, whose pen, linetype and thickness it keeps.
class CurveTracer {
public:
    using DrawElement = std::function<void(const AcDbEntity& element)>;

    /// Thickness is raised along the normal. Without `drawElement` every curve is solid.
    CurveTracer(Projector& projector, const Traits& traits, const AcGeVector3d& normal,
                const DrawElement* drawElement);

    void trace(Points points) const;
    /// A closed curve has its pattern stretched to fit, if it `closesPattern`.
    void trace(const AcGeCurve3d& curve, bool closesPattern = true) const;
    /// Takes the segments from `first` to before `bound`.
    void trace(const AcDbPolyline& polyline, std::size_t first, std::size_t bound) const;

    /// A side of a body, with its edges.
    void traceFace(Points corners) const;
    /// The body over a flat outline, or the outline alone when there is no thickness.
    void tracePrism(Points outline) const;

private:
    class WidePieces;

    std::optional<DashPattern> patternFor(double length) const;
    void traceSolid(const AcGeCurve3d& curve) const;
    /// The curve as the view shows it, if that is shorter and is what dashes are measured on.
    AcGeCurve3d::Ptr foreshortened(const AcGeCurve3d& curve) const;
    void traceDashes(const AcGeCurve3d& curve, const AcGeCurve3d& measured, const DashLayout& layout) const;
    void traceElements(const AcGeCurve3d& curve, const DashLayout& layout,
                       const ElementPlacement& placement) const;
    void traceSegments(const AcDbPolyline& polyline, std::size_t first, std::size_t bound) const;
    void traceWide(const AcDbPolyline& polyline, std::size_t first, std::size_t bound) const;

    /// A smooth wall has upright edges only at its ends, and where it turns away from the viewer.
    void traceWall(Points foot, bool isSmooth) const;
    void edge(Points points) const;
    void face(Points corners) const;

    Projector& projector_;
    const Traits& traits_;
    const DrawElement* drawElement_;
    const Pen pen_;
    const AcGeVector3d normal_;
    std::optional<DashPattern> pattern_;
    std::optional<AcGeVector3d> extrusion_;
};

/// The polyline without its widths, within `deviation` of its arcs.
std::vector<AcGePoint3d> centreLineOf(const AcDbPolyline& polyline, std::size_t first, std::size_t bound,
                                      double deviation);

} // namespace sheetwright::plot

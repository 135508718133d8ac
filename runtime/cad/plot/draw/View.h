// One way of looking at a block: the sheet itself, the model through a viewport, or the model layout's view.
#pragma once

#include "runtime/cad/geometry/AcGeMatrix3d.h"
#include "runtime/cad/plot/page/Surface.h"

#include <optional>

namespace sheetwright {
class AcDbLayout;
class AcDbViewport;
class AcDbViewportTableRecord;
} // namespace sheetwright

namespace sheetwright::plot {

enum class Shading { Wireframe, HiddenLine, Flat, FlatWithEdges };

/// The side of a plane that is kept.
struct HalfSpace {
    AcGeVector3d normal;
    double offset = 0;

    /// Where the matrix gives a z of at most `z`, or at least.
    static HalfSpace below(const AcGeMatrix3d& matrix, double z);
    static HalfSpace above(const AcGeMatrix3d& matrix, double z);

    /// Not negative on that side.
    double valueAt(const AcGePoint3d& point) const { return normal.dotProduct(point.asVector()) + offset; }
};

struct View {
    AcGeMatrix3d worldToPage;
    /// From the eye's axes, whose z points at the camera.
    AcGeMatrix3d eyeToWorld = {};
    std::vector<HalfSpace> depthRange = {};

    /// On the page, a box outside which nothing has to be drawn.
    AcDbExtents2d window;
    Clip::Ptr clip = {};

    Shading shading = Shading::Wireframe;
    double height = 1; ///< in the block's units
    const AcDbViewport* viewport = nullptr;
    /// Of a sheet seen as itself: it hides its frozen layers, but sees no model.
    const AcDbViewport* sheetViewport = nullptr;
};

/// Each starts from the view of the layout's own plane. None when the view has no size.
std::optional<View> viewOfModel(const View& sheet, const AcDbViewportTableRecord& record,
                                const AcDbLayout& layout);
std::optional<View> viewThrough(const View& sheet, const AcDbViewport& viewport, Clip::Ptr outline);

} // namespace sheetwright::plot

// One view that is plotted, with the place and the shapes of its markers: the model's view, a sheet itself,
// or a viewport on a sheet. Its markers lie on a layer that no other viewport shows.
#pragma once

#include "module/platform/holders/AcSmartPtr.h"
#include "module/plotroute/markers/MarkerCode.h"
#include "runtime/cad/geometry/AcDbExtents.h"
#include "runtime/cad/geometry/AcGeMatrix3d.h"

#include <array>
#include <map>
#include <vector>

namespace sheetwright {

class AcDbViewport;

/// One end of the base, the apex and the other end, in the world.
using MarkerTriangle = std::array<AcGePoint3d, 3>;

class ViewportMarkerContext {
public:
    /// The viewport is "*Active" for the model's view, and null for an empty sheet.
    ViewportMarkerContext(AcDbObjectId viewport, AcDbObjectId layout, AcDbObjectId markerLayer,
                          bool isModelView)
        : isModelSpace(isModelView), viewportId(viewport), layoutId(layout), markerLayerId(markerLayer) {}

    /// Empty for the model's view.
    AcSmartPtr<AcDbViewport> open(AcDb::OpenMode mode = AcDb::kForRead) const;

    /// Whether this is the view of a sheet itself.
    bool isSheet() const;

    /// A triangle that opens to the right of an apex in the layout's units.
    MarkerTriangle markerTriangle(MarkerCode code, const AcGePoint2d& apex) const;
    const MarkerTriangle& markerTriangle(MarkerCode code) const { return triangles_.at(code); }

    const bool isModelSpace;
    const AcDbObjectId viewportId;
    const AcDbObjectId layoutId;
    const AcDbObjectId markerLayerId;

    /// The layout's limits before it was set up for the printer, within which its markers lie.
    AcDbExtents2d limits;

    /// From the layout's units to the world that the view shows; projective for a view with perspective.
    AcGeMatrix3d paperToWorld;

    /// Where the apexes of the markers lie, in the layout's units. Not valid when the view shows no part of
    /// the paper.
    AcGePoint2d markerPos;
    bool positionValid = false;

    /// The layer of each layer marker, in the order of plotting.
    AcDbObjectIdArray layerIds;

private:
    friend void PrepareMarkerContext(ViewportMarkerContext& context, const AcDbExtents2d& limits);

    double markerSize_ = 0;  ///< The length of a leg: about a millimetre of paper.
    double markerDepth_ = 0; ///< The z of paper coordinates at which no clipping plane removes a marker.
    std::map<MarkerCode, MarkerTriangle> triangles_;
};

using MarkerContexts = std::vector<ViewportMarkerContext*>;

/// Works out the transform, the position and the triangles within the layout's own limits. The context's
/// layout must be current and set up.
void PrepareMarkerContext(ViewportMarkerContext& context, const AcDbExtents2d& limits);

} // namespace sheetwright

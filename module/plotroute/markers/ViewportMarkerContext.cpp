/*
 * Works out how a plotted view maps the layout's units to its world, and from that the triangles
 * that mark it. The kind of view decides the mapping: the model's view and a viewport have
 * transforms of their own, a sheet is its own world. Preparation stores the size, transform and
 * depth first, because building a triangle reads all three.
 */
#include "module/plotroute/markers/ViewportMarkerContext.h"

#include "module/conversion/pages/LayoutHelpers.h"
#include "module/plotroute/markers/MarkerPosition.h"
#include "module/plotroute/markers/ViewportGeometry.h"
#include "runtime/cad/database/layouts/AcDbLayout.h"
#include "runtime/cad/entities/blocks/AcDbViewport.h"
#include "runtime/cad/geometry/Angles.h"

#include <algorithm>

namespace sheetwright {
namespace {

/// How a view looks at the world, and a point there that neither of its clipping planes cuts away.
struct Sight {
    AcGeMatrix3d paperToWorld;
    AcGePoint3d visiblePoint;
};

Sight sightOf(const AcDbViewportTableRecord& view) {
    return {view.worldToProjected().inverse(), view.target()};
}

Sight sightOf(AcDbViewport& viewport) {
    // This changes the viewport, which is why the context is opened for writing below.
    viewport.setUcsToWorld();
    ActivateViewport(viewport);
    return {ComputeViewportTransform(viewport), ClipToViewportFrontBack(viewport, viewport.viewTarget())};
}

Sight sightOf(const ViewportMarkerContext& context) {
    if (context.isModelSpace)
        return sightOf(*AcSmartPtr<AcDbViewportTableRecord>(context.viewportId));
    // The default sight is the identity and the origin, so a sheet's markers stay in its own
    // units.
    return context.isSheet() ? Sight{} : sightOf(*context.open(AcDb::kForWrite));
}

} // namespace

AcSmartPtr<AcDbViewport> ViewportMarkerContext::open(AcDb::OpenMode mode) const {
    return AcSmartPtr<AcDbViewport>(viewportId, mode);
}

bool ViewportMarkerContext::isSheet() const {
    // Number 1 is the viewport that stands for the sheet itself. An empty sheet has none to open
    // and counts as well.
    return !isModelSpace && (!open() || open()->number() == 1);
}

MarkerTriangle ViewportMarkerContext::markerTriangle(MarkerCode code, const AcGePoint2d& apex) const {
    const double half = toRadians(ApexAngleOf(code)) / 2;
    const auto corner = [&](double legs, double angle) {
        const AcGeVector2d leg{std::cos(angle), std::sin(angle)};
        return paperToWorld * AcGePoint3d(apex + leg * (legs * markerSize_), markerDepth_);
    };
    // With no leg length the middle corner is the apex itself. An apex angle of 40 degrees puts
    // the base ends at 20 and -20 degrees.
    return {corner(1, half), corner(0, 0), corner(1, -half)};
}

void PrepareMarkerContext(ViewportMarkerContext& context, const AcDbExtents2d& limits) {
    const AcSmartPtr<AcDbLayout> layout(context.layoutId);
    context.limits = limits;
    const AcDbPaperSize paper = layout->getPlotPaperSize();
    // Layout units per millimetre: limits 42000 long on paper 420 long give 100. Comparing the
    // longer sides keeps the orientation of the paper out of it.
    context.markerSize_ = std::max(limits.width(), limits.height()) / std::max(paper.width, paper.height);

    const Sight sight = sightOf(context);
    context.paperToWorld = sight.paperToWorld;
    context.markerDepth_ = (sight.paperToWorld.inverse() * sight.visiblePoint).z;

    const std::optional<AcGePoint2d> position =
        context.isModelSpace || context.isSheet()
            ? limits.center()
            : FindMarkerPosition(*context.open(), limits, context.markerSize_);
    context.positionValid = position.has_value();
    // Without a valid position the centre stands in, so the triangles exist for every code in
    // kMarkerCodes either way.
    context.markerPos = position.value_or(limits.center());
    for (const MarkerCode code : kMarkerCodes)
        context.triangles_[code] = context.markerTriangle(code, context.markerPos);
}

} // namespace sheetwright

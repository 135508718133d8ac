/*
 * Records on a finished page what its drawing measures and where it came from. Regions and
 * matrices are derived from the plotted record, so they hold once the transform is calibrated and
 * the content lies in page coordinates. The model's view covers the whole page, a viewport its own
 * rectangle carried through the same matrix from layout to page.
 */
#include "module/plotroute/page/PlottedPageEntries.h"

#include "module/conversion/pages/Measures.h"
#include "module/conversion/pages/PieceInfo.h"
#include "module/conversion/pages/setup/LayoutPageSetup.h"
#include "module/platform/folium/FoliumTables.h"
#include "module/plotroute/ConverterState.h"
#include "module/plotroute/page/PageGeometry.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/entities/blocks/AcDbViewport.h"

#include <cmath>

namespace sheetwright {
namespace {

constexpr int kMostDecimals = 2;

/// The corners of a measured box turn with the page, so they need not be in order.
folium::Rect wholePage(const PlottedLayoutRecord& record) {
    const double width = record.pageWidth;
    const double height = record.pageHeight;
    switch (record.plotRotation) {
    // A page of 800 by 600 gives the corners (800, 0) and (0, 600): the first pair is the
    // drawing's lower left, as it is for a viewport below.
    case AcDbPlotSettings::k90degrees:
        return {width, 0, 0, height};
    case AcDbPlotSettings::k180degrees:
        return {width, height, 0, 0};
    case AcDbPlotSettings::k270degrees:
        return {0, height, width, 0};
    default:
        return {0, 0, width, height};
    }
}

folium::Rect boxOf(const ViewportMarkerContext& view, const PlottedLayoutRecord& record) {
    if (view.isModelSpace)
        return wholePage(record);
    const folium::Rect rect = RectOnSheet(*view.open());
    const folium::Matrix toPage = LayoutToPage(record);
    const folium::Point first = ScrivSupport.matrixTransformPoint(toPage, {rect.left, rect.bottom});
    const folium::Point second = ScrivSupport.matrixTransformPoint(toPage, {rect.right, rect.top});
    return {first.x, first.y, second.x, second.y};
}

} // namespace

void WritePlottedViewportMeasures(folium::Page* page, const PlottedLayoutRecord& record) {
    const double pointsPerLayoutUnit = record.matrixScale * kPointsPerMillimetre * record.plotScale;
    std::vector<MeasuredRegion> regions;
    for (const auto& view : record.viewportContexts) {
        // World units per point. With 2.5 points to a layout unit and a view that shrinks the
        // world by 0.02, a world unit takes 0.05 points, and the scale is 20.
        const double scale = 1 / (pointsPerLayoutUnit * view->paperToWorld.inverse().scale());
        // A degenerate view gives zero, infinity or no number, and gets no region. Asking for a
        // sheet first also keeps an empty one, which has no viewport to open, away from `boxOf`.
        if (!view->isSheet() && std::isnormal(scale))
            regions.push_back({boxOf(*view, record), scale});
    }
    const AcDbDatabase& database = *record.layoutId.database();
    WriteMeasuredRegions(page, regions, {LinearUnits{database.lunits()}, database.luprec(), kMostDecimals});
}

void WritePlottedPagePieceInfo(folium::Page* page, const PlottedLayoutRecord& record) {
    // Inverted, since a reader starts from a point on the page and wants the layout's units.
    PageOrigin origin{record.layoutId, ScrivSupport.matrixInvert(LayoutToPage(record))};
    // In the model those units are display coordinates, so a further step leads to the world.
    if (record.isModelLayout)
        origin.displayToWorld = record.viewportContexts.front()->paperToWorld;
    WritePageOrigin(page, origin);
}

} // namespace sheetwright

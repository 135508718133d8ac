/*
 * Derives places on the finished page from a layout's record, and a viewport's rectangle from its
 * extents.
 */
#include "module/plotroute/page/PageGeometry.h"

#include "module/conversion/pages/setup/LayoutPageSetup.h"
#include "module/platform/folium/FoliumTables.h"
#include "module/plotroute/ConverterState.h"
#include "runtime/cad/entities/blocks/AcDbViewport.h"

namespace sheetwright {

folium::Matrix LayoutToPage(const PlottedLayoutRecord& record) {
    // Read from right to left: layout units become points, then content coordinates, then page
    // coordinates. `paperToContent` therefore expects points, not millimetres.
    return ScrivSupport.matrixConcat(ScrivSupport.matrixConcat(record.contentToPage, record.paperToContent),
                                     {.a = kPointsPerMillimetre, .d = kPointsPerMillimetre});
}

folium::Rect PrintableRect(const PlottedLayoutRecord& record) {
    // Margins count inwards: a page 800 wide with a right margin of 20 ends at 780.
    const auto [left, bottom, right, top] = record.margins;
    return {left, bottom, record.pageWidth - right, record.pageHeight - top};
}

folium::Rect RectOnSheet(const AcDbViewport& viewport) {
    const AcDbExtents box = viewport.geomExtents().value_or(AcDbExtents());
    return {box.minPoint().x, box.minPoint().y, box.maxPoint().x, box.maxPoint().y};
}

} // namespace sheetwright

// The white polygon with which a wipeout, or an inverted image clip, hides what lies under it.
#include "module/capture/PdfGiWorldGeometry.h"
#include "module/platform/folium/FoliumTables.h"
#include "runtime/system/ScopeExit.h"

namespace sheetwright {

bool PdfGiWorldGeometry::fillPolygonWhite(Points points, bool keepStroke) {
    if (points.empty())
        return false;
    flushPendingPath();
    const ScopedValue savedState(traits.graphicsState, traits.graphicsState);
    const folium::Color white{PageCraft.newColorSpaceByName("DeviceGray"_atom), {folium::kFixedOne}};
    traits.graphicsState.fill = white;
    if (!keepStroke)
        traits.graphicsState.stroke = white;

    const folium::PaintOp previous = content.setDrawingMode(folium::PaintOp::FillAndStroke);
    pendingPath().addPolygon(points);
    flushPendingPath();
    content.setDrawingMode(previous);
    return true;
}

} // namespace sheetwright

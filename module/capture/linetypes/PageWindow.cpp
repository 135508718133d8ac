#include "module/capture/linetypes/PageWindow.h"

#include "module/capture/PdfGiWorldGeometry.h"
#include "module/capture/paths/PathWriter.h"

namespace sheetwright {
namespace {

/// In points: a line without width still covers a pixel.
constexpr double kMargin = 1;

} // namespace

// A block may become a form that is placed again elsewhere, so there only the guard box counts.
PageWindow::PageWindow(PdfGiWorldGeometry& geometry)
    : geometry_(geometry), inBlock_(geometry.state.blockDepth > 0),
      box_((inBlock_ ? kGuardBox : geometry.clips.clipExtents())
               .grownBy(folium::fixedToFloat(geometry.traits.graphicsState.lineWidth) + kMargin)) {}

bool PageWindow::mayShow(const AcGePoint3d& point, double reach) const {
    const AcGeMatrix3d& modelToPage = geometry_.modelToPage();
    const double onPage = (reach + std::abs(geometry_.traits.thickness())) * geometry_.context.scale;
    if (modelToPage.isPerspective() || box_.grownBy(onPage).contains((modelToPage * point).xy()))
        return true;
    if (inBlock_)
        geometry_.content.notePlaceDependent();
    return false;
}

} // namespace sheetwright

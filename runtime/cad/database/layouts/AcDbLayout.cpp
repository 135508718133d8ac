/*
 * Works out the box of a layout's content and the part of the drawing that it plots. The base
 * class's sheet() calls plotArea, and getLimits of a paper layout calls sheet(), so the plot area
 * of a paper layout must not be derived from getLimits, or the calls would never end. The model's
 * limits come from the database and are free of this.
 */
#include "runtime/cad/database/layouts/AcDbLayout.h"

#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/objects/AcDbDictionary.h"
#include "runtime/cad/database/tables/AcDbBlockTableRecord.h"
#include "runtime/cad/database/tables/AcDbViewTableRecord.h"
#include "runtime/cad/geometry/AcGeMatrix3d.h"

#include <algorithm>

namespace sheetwright {
namespace {

std::optional<AcDbExtents2d> planOf(const std::optional<AcDbExtents>& extents) {
    // An invalid box becomes none, so that the sheet itself is plotted instead.
    return extents && extents->isValid() ? std::optional(extents->xy()) : std::nullopt;
}

} // namespace

RX_DEFINE_CLASS(AcDbLayout, AcDbPlotSettings, u"LAYOUT");

bool AcDbLayout::isModelLayout() const {
    // A layout without a block counts as a paper layout.
    return blockId_ && blockId_ == blockId_.database()->modelSpaceId();
}

AcDbExtents AcDbLayout::getExtents() const {
    if (isModelLayout())
        return blockId_.database()->extents();
    const auto* block = objectOf<AcDbBlockTableRecord>(blockId_);
    const AcDbExtents shown = block ? block->shownExtents(sheetViewportId_) : AcDbExtents();
    return shown.isValid() ? withArea(shown) : shown;
}

AcDbExtents2d AcDbLayout::getLimits() const {
    if (isModelLayout())
        return {blockId_.database()->limmin(), blockId_.database()->limmax()};
    return sheet().limits;
}

std::optional<AcDbExtents2d> AcDbLayout::plotArea() const {
    if (plotType() == kWindow)
        return getPlotWindowArea();
    // A named view that is not found falls through: the model then plots its active view's window,
    // and a paper layout the box of its sheet viewport.
    if (const std::optional<AcDbExtents2d> view = namedViewArea())
        return view;
    return isModelLayout() ? modelPlotArea() : paperPlotArea();
}

std::optional<AcDbExtents2d> AcDbLayout::namedViewArea() const {
    if (plotType() != kView || !database())
        return std::nullopt;
    const auto* view = objectOf<AcDbViewTableRecord>(AcDbViewTable::of(*database()).getAt(getPlotViewName()));
    return view ? std::optional(view->window()) : std::nullopt;
}

AcDbExtents2d AcDbLayout::modelPlotArea() const {
    const auto& view = *objectOf<AcDbViewportTableRecord>(blockId_.database()->activeViewId());
    if (plotType() == kLimits)
        return getLimits();
    if (plotType() != kExtents)
        return view.window();
    AcDbExtents extents = getExtents();
    // Plot areas are in display coordinates, while the extents are in the world's.
    extents.transformBy(view.worldToProjected());
    return extents.xy();
}

std::optional<AcDbExtents2d> AcDbLayout::paperPlotArea() const {
    if (plotType() == kExtents)
        return planOf(getExtents());
    const auto* viewport = objectOf<AcDbEntity>(sheetViewportId_);
    const bool plotsDisplay = plotType() == kDisplay || plotType() == kView;
    return plotsDisplay && viewport ? planOf(viewport->geomExtents()) : std::nullopt;
}

AcDbObjectIdArray layoutsInTabOrder(const AcDbDatabase& database) {
    AcDbObjectIdArray ids;
    for (const auto& [name, id] : objectOf<AcDbDictionary>(database.layoutDictionaryId())->entries())
        if (objectOf<AcDbLayout>(id))
            ids.push_back(id);
    std::ranges::sort(ids, {}, [](AcDbObjectId id) {
        const AcDbLayout& layout = *objectOf<AcDbLayout>(id);
        // False sorts before true, so a model with tab order 5 still precedes sheets 1 and 2. The
        // id settles equal tab orders.
        return std::tuple(!layout.isModelLayout(), layout.getTabOrder(), id);
    });
    return ids;
}

} // namespace sheetwright

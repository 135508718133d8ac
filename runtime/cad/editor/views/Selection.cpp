/*
 * Picks entities by comparing their extents with the window in display coordinates. Both corners
 * are taken there from world points, so the window stays upright on the screen even when the view
 * is twisted. An entity has to pass the visibility test before its extents are compared.
 */
#include "runtime/cad/editor/views/Selection.h"

#include "runtime/cad/database/tables/AcDbBlockTableRecord.h"
#include "runtime/cad/database/tables/AcDbLayerTableRecord.h"
#include "runtime/cad/editor/views/CurrentViewport.h"
#include "runtime/cad/editor/views/EditorView.h"
#include "runtime/cad/entities/blocks/AcDbViewport.h"

#include <algorithm>

namespace sheetwright {
namespace {

bool isShown(const AcDbEntity& entity, const AcDbViewport* viewport) {
    // In a view through a viewport, that viewport itself is no candidate.
    if (entity.visibility() != AcDb::kVisible || &entity == viewport)
        return false;
    // A viewport shows model space, and a block its other layers, whatever the state of its own layer.
    if (AcDbViewport::cast(&entity))
        return true;
    // A layer that is not found hides nothing. Freezing hides block references too, while
    // switching off leaves them shown.
    const auto* layer = objectOf<AcDbLayerTableRecord>(entity.layerId());
    if (layer && (layer->isFrozen() || (layer->isOff() && !entity.referencedBlockId())))
        return false;
    return !viewport || !viewport->isLayerFrozenInViewport(entity.layerId());
}

bool crosses(const AcDbEntity& entity, const AcDbExtents2d& window, const AcGeMatrix3d& worldToDisplay) {
    std::optional<AcDbExtents> extents = entity.getGeomExtents();
    // Without extents nothing rules the entity out, so it counts as crossing.
    if (!extents)
        return true;
    // The box around a turned box is larger: with a twist of 45 degrees, a 1 by 1 square is tested
    // as about 1.41 by 1.41.
    extents->transformBy(worldToDisplay);
    return window.intersects(extents->xy());
}

} // namespace

AcDbObjectIdArray acedSelectCrossing(const AcGePoint3d& corner, const AcGePoint3d& otherCorner) {
    const EditorView view = EditorView::current();
    const AcGeMatrix3d worldToDisplay = view.displayToWorld().inverse();
    AcDbExtents2d window;
    window.addPoint((worldToDisplay * corner).xy());
    window.addPoint((worldToDisplay * otherCorner).xy());

    // What lies on the window's edge must not depend on rounding.
    constexpr double kPickBox = 1e-6;
    // A window of 200 by 50 is grown by 0.0002.
    window = window.grownBy(kPickBox * std::max(window.width(), window.height()));

    const auto* viewport = objectOf<AcDbViewport>(view.id());
    AcDbObjectIdArray selection;
    for (const AcDbObjectId id : objectOf<AcDbBlockTableRecord>(acedCurrentBlockId())->drawOrder()) {
        const auto* entity = objectOf<AcDbEntity>(id);
        if (entity && isShown(*entity, viewport) && crosses(*entity, window, worldToDisplay))
            selection.push_back(id);
    }
    // The draw order runs from the bottom up, so it is turned round.
    std::ranges::reverse(selection);
    return selection;
}

} // namespace sheetwright

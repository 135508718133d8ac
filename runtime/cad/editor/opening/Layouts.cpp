/*
 * Brings the layouts of a database that was just filled into one regular form. Blocks without a
 * layout get one first, since the walk in tab order that follows has to number those too. For a
 * sheet that records no viewport of its own, the walk looks for one among the block's entities,
 * puts it at the front and stores its id in the layout. That stored id makes a second run pass
 * over the sheet.
 */
#include "runtime/cad/editor/opening/Layouts.h"

#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/AcDbSymbolUtilities.h"
#include "runtime/cad/database/layouts/AcDbLayout.h"
#include "runtime/cad/database/tables/AcDbBlockTableRecord.h"
#include "runtime/cad/entities/blocks/AcDbViewport.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sheetwright {
namespace {

using Viewports = std::vector<AcDbViewport*>;

void addLayoutFor(const AcDbBlockTableRecord& block, std::u16string_view name) {
    auto layout = std::make_unique<AcDbLayout>();
    layout->setLayoutName(std::u16string(name));
    // Sorts the new layout behind those that have a place, until completeLayouts numbers them all.
    layout->setTabOrder(std::numeric_limits<int>::max());
    layout->setBlockTableRecordId(block.objectId());
    block.database()->addLayout(std::move(layout));
}

void addMissingLayouts(AcDbDatabase& database) {
    using namespace AcDbSymbolUtilities;
    if (!database.modelLayoutId())
        addLayoutFor(*objectOf<AcDbBlockTableRecord>(database.modelSpaceId()), kModelLayoutName);
    for (const AcDbObjectId id : AcDbBlockTable::of(database).recordIds()) {
        const auto* block = objectOf<AcDbBlockTableRecord>(id);
        if (block && !block->isLayout() && !block->entityIds().empty() &&
            startsWithIgnoringCase(block->getName(), kPaperSpaceName))
            addLayoutFor(*block, {});
    }
}

/// The sheet's own viewport shows the sheet at one to one, in the very place where it lies.
bool showsItself(const AcDbViewport* viewport) {
    const double slack = viewport->height() * 1e-3;
    // The view centre is relative to the target, so their sum is the spot on the sheet that is
    // looked at. At a height of 297 it may be off by 0.297.
    const AcGePoint2d seenCenter = viewport->viewCenter() + viewport->viewTarget().xy().asVector();
    return std::abs(viewport->viewHeight() - viewport->height()) <= slack &&
           seenCenter.distanceTo(viewport->centerPoint().xy()) <= slack;
}

/// Files number the viewports of their current layout at best, and some writers number them all 1.
AcDbViewport* findSheetViewport(const Viewports& viewports) {
    // Number 1 decides only if a single viewport bears it; otherwise those numbered up to 1 stay
    // in the running. With 2, 0, 0 and none showing itself, the first candidate is not the block's
    // first viewport, so the result is null and arrangeViewports adds a new one.
    if (std::ranges::count(viewports, 1, &AcDbViewport::number) == 1)
        return *std::ranges::find(viewports, 1, &AcDbViewport::number);
    Viewports candidates = viewports;
    std::erase_if(candidates, [](const AcDbViewport* viewport) { return viewport->number() > 1; });
    if (const auto found = std::ranges::find_if(candidates, showsItself); found != candidates.end())
        return *found;
    // It is the one that a layout is born with.
    return !candidates.empty() && candidates.front() == viewports.front() ? viewports.front() : nullptr;
}

/// It gets its size with the page, when the sheet's content can be measured.
AcDbViewport* addSheetViewport(AcDbBlockTableRecord& block) {
    auto viewport = std::make_unique<AcDbViewport>();
    // setUpSheet takes a width that is not above 0 as the sign to zoom this viewport to the
    // layout's extents.
    viewport->setWidth(0);
    return objectOf<AcDbViewport>(block.appendAcDbEntity(std::move(viewport)));
}

void arrangeViewports(AcDbLayout& layout) {
    auto& block = *objectOf<AcDbBlockTableRecord>(layout.getBlockTableRecordId());
    Viewports viewports;
    for (const AcDbObjectId id : block.entityIds())
        if (auto* viewport = objectOf<AcDbViewport>(id))
            viewports.push_back(viewport);

    AcDbViewport* sheet = findSheetViewport(viewports);
    // This copy is taken before addSheetViewport appends to the block, so the new id enters it
    // just once, at the front.
    AcDbObjectIdArray ids = block.entityIds();
    if (sheet)
        std::erase(ids, sheet->objectId());
    if (!ids.empty()) {
        if (!sheet)
            sheet = addSheetViewport(block);
        sheet->setNumber(1);
        sheet->setOn();
        ids.insert(ids.begin(), sheet->objectId());
        layout.setSheetViewportId(sheet->objectId());
    } else if (sheet) {
        sheet->erase();
    }
    block.setEntityIds(std::move(ids));

    int number = 1;
    for (AcDbViewport* viewport : viewports)
        if (viewport != sheet)
            viewport->setNumber(++number);
}

} // namespace

void completeLayouts(AcDbDatabase& database) {
    addMissingLayouts(database);
    int tabOrder = 0;
    for (const AcDbObjectId id : layoutsInTabOrder(database)) {
        AcDbLayout& layout = *objectOf<AcDbLayout>(id);
        layout.setTabOrder(tabOrder++);
        if (!layout.isModelLayout() && !layout.sheetViewportId())
            arrangeViewports(layout);
        if (!layout.isModelLayout() && !database.paperLayoutId())
            database.setCurrentLayoutId(id);
    }
    // Comes after the loop so that the header's value has the last word, whatever layout was made
    // current there.
    database.setTilemode(database.header().tilemode != 0);
}

} // namespace sheetwright

/*
 * Brings blocks and their references into one plain form. One pass over the block table binds or
 * detaches external references and collects the blocks whose origin is not zero; a second pass
 * then moves the references to those blocks. A grid is taken apart by making a plain reference for
 * each cell and shifting it, and the new references belong to the caller.
 */
#include "module/plotroute/preparation/Blocks.h"

#include "module/platform/holders/AcDbSymbolTablePtr.h"
#include "runtime/cad/database/tables/AcDbBlockTableRecord.h"
#include "runtime/cad/editor/opening/ExternalReferences.h"
#include "runtime/cad/entities/blocks/AcDbMInsertBlock.h"

#include <set>

namespace sheetwright {
namespace {

using BlockIds = std::set<AcDbObjectId>;

void zeroBlockOrigins(const AcDbBlockTable& blocks, const BlockIds& offCentre) {
    BlockIds referenced;
    for (const AcDbObjectId blockId : blocks.recordIds())
        if (const AcSmartPtr<AcDbBlockTableRecord> block(blockId); block)
            for (const AcDbObjectId id : block->entityIds()) {
                const AcSmartPtr<AcDbBlockReference> reference(id, AcDb::kForWrite);
                if (reference && offCentre.contains(reference->blockTableRecord())) {
                    // The new position is where the block's zero point is shown now. With position
                    // (10,0), origin (2,0), scale 3 and no rotation that is 10 - 3 * 2 = 4, so
                    // (4,0) with a zero origin looks the same. The origins may change only after
                    // this loop, because the transform still needs the old ones.
                    reference->setPosition(reference->blockTransform().origin());
                    referenced.insert(reference->blockTableRecord());
                }
            }
    // The other blocks serve as arrowheads or labels, which would move.
    for (const AcDbObjectId blockId : referenced)
        AcSmartPtr<AcDbBlockTableRecord>(blockId, AcDb::kForWrite)->setOrigin(AcGePoint3d::kOrigin);
}

} // namespace

void BindOrDetachXrefs(AcDbDatabase& database) {
    const AcDbSymbolTablePtr<AcDbBlockTable> blocks(&database, AcDb::kForWrite);
    BlockIds offCentre;
    for (const AcDbObjectId id : blocks->recordIds()) {
        const AcSmartPtr<AcDbBlockTableRecord> block(id);
        // Layouts keep their origin, but the references that stand on them are still found and
        // moved.
        if (!block || block->isLayout())
            continue;
        if (block->xrefStatus() == AcDb::kXrfResolved)
            acedXrefBind(block->getName());
        else if (block->xrefStatus() == AcDb::kXrfFileNotFound || block->xrefStatus() == AcDb::kXrfUnresolved)
            acedXrefDetach(block->getName());
        if (!block->origin().isEqualTo(AcGePoint3d::kOrigin))
            offCentre.insert(id);
    }
    if (!offCentre.empty())
        zeroBlockOrigins(*blocks, offCentre);
}

std::unique_ptr<AcDbBlockReference> PlainReferenceLike(const AcDbBlockReference& reference) {
    auto plain = std::make_unique<AcDbBlockReference>(reference.position(), reference.blockTableRecord());
    plain->setPropertiesFrom(reference);
    plain->setNormal(reference.normal());
    plain->setRotation(reference.rotation());
    plain->setScaleFactors(reference.scaleFactors());
    return plain;
}

std::vector<std::unique_ptr<AcDbBlockReference>>
ExplodeMInsertToBlockReferences(const AcDbMInsertBlock& grid) {
    std::vector<std::unique_ptr<AcDbBlockReference>> cells;
    for (int row = 0; row < grid.rows(); ++row)
        for (int column = 0; column < grid.columns(); ++column) {
            // The same offset goes to the reference and to its attributes, which have positions of
            // their own and would stay at the first cell. In a grid of 2 rows and 3 columns, row 1
            // and column 2 give the last cell, at index 5.
            const AcGeVector3d offset = grid.cellOffset(row, column);
            AcDbBlockReference& cell = *cells.emplace_back(PlainReferenceLike(grid));
            cell.setPosition(grid.position() + offset);
            for (AcDbObjectIterator attributes = grid.attributeIterator(); !attributes.done();
                 attributes.step())
                if (auto moved = attributes.entity()->getTransformedCopy(AcGeMatrix3d::translation(offset)))
                    cell.appendAttribute(std::move(moved));
        }
    return cells;
}

std::u16string UniqueRecordName(const AcDbSymbolTable& table) {
    // The count goes on from call to call, so two names asked for before either is added to the
    // table still differ.
    static unsigned counter = 0;
    std::u16string name;
    do
        name = u"TavenorName-" + fromUtf8(std::to_string(++counter));
    while (table.has(name));
    return name;
}

} // namespace sheetwright

/*
 * Draws a dimension by way of a block that holds its finished parts. recomputeDimBlock lays the
 * definition out into a new block and makes the dimension refer to it; drawing and extents then
 * read only that block, moved by the same transform, so the two agree.
 */
#include "runtime/cad/entities/annotation/AcDbDimension.h"

#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/tables/AcDbBlockTableRecord.h"
#include "runtime/cad/entities/annotation/DimensionLayout.h"
#include "runtime/cad/entities/annotation/DimensionStyle.h"
#include "runtime/cad/graphics/AcGiWorldDraw.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/Text.h"

namespace sheetwright {

// Most of these classes share one DXF name, so the name alone does not tell them apart.
RX_DEFINE_CLASS(AcDbDimension, AcDbEntity, u"DIMENSION");
RX_DEFINE_CLASS(AcDbRotatedDimension, AcDbDimension, u"DIMENSION");
RX_DEFINE_CLASS(AcDbAlignedDimension, AcDbDimension, u"DIMENSION");
RX_DEFINE_CLASS(AcDb2LineAngularDimension, AcDbDimension, u"DIMENSION");
RX_DEFINE_CLASS(AcDb3PointAngularDimension, AcDbDimension, u"DIMENSION");
RX_DEFINE_CLASS(AcDbDiametricDimension, AcDbDimension, u"DIMENSION");
RX_DEFINE_CLASS(AcDbRadialDimension, AcDbDimension, u"DIMENSION");
RX_DEFINE_CLASS(AcDbRadialDimensionLarge, AcDbDimension, u"LARGE_RADIAL_DIMENSION");
RX_DEFINE_CLASS(AcDbOrdinateDimension, AcDbDimension, u"DIMENSION");
RX_DEFINE_CLASS(AcDbArcDimension, AcDbDimension, u"ARC_DIMENSION");

void AcDbDimension::setDimBlock(AcDbObjectId blockId, const AcGeVector3d& offset) {
    change(blockId_, blockId);
    change(blockOffset_, offset);
}

void AcDbDimension::recomputeDimBlock(const Definition& definition) {
    AcDbEntityList parts =
        layOutDimension(definition, effectiveDimVariables(*this, definition.styleId), *database());
    // The dimension keeps the block it had.
    if (parts.empty())
        return warn("dimension that measures nothing not drawn");

    AcDbBlockTable& blocks = AcDbBlockTable::of(*database());
    std::u16string name;
    // Counting starts at the number of blocks and goes on until a name is free: with 5 blocks *D5
    // is tried first, then *D6. A name in use would make getOrAdd return that block, and the parts
    // would be added to its content.
    for (std::size_t number = blocks.recordIds().size(); name.empty() || blocks.has(name); ++number)
        name = u"*D" + fromUtf8(std::to_string(number));
    auto& block = blocks.getOrAdd<AcDbBlockTableRecord>(name);
    for (auto& part : parts)
        block.appendAcDbEntity(std::move(part));
    // The parts are laid out in the plane's own coordinates, so an earlier shift within the plane
    // is dropped and only the height above it stays.
    setDimBlock(block.objectId(), {0, 0, blockOffset_.z});
}

bool AcDbDimension::worldDraw(AcGiWorldDraw& draw) const {
    const auto* block = objectOf<AcDbBlockTableRecord>(blockId_);
    if (!block)
        return true;
    // Declared outside the condition so that the transform lasts until the parts are drawn.
    std::optional<ModelTransformScope> inBlock;
    if (const AcGeMatrix3d transform = dimBlockTransform(); transform != AcGeMatrix3d::kIdentity)
        inBlock.emplace(draw.geometry(), transform);
    for (const AcDbObjectId id : block->drawOrder())
        if (const auto* part = objectOf<AcDbEntity>(id))
            draw.geometry().draw(*part);
    return true;
}

std::optional<AcDbExtents> AcDbDimension::geomExtents() const {
    // No block, or one without extents, gives no extents.
    const auto* block = objectOf<AcDbBlockTableRecord>(blockId_);
    std::optional<AcDbExtents> box = block ? block->extents() : std::nullopt;
    if (box)
        box->transformBy(dimBlockTransform());
    return box;
}

} // namespace sheetwright

// A placed copy of a block, with its attributes.
#pragma once

#include "runtime/cad/database/AcDbSubentityList.h"
#include "runtime/cad/entities/PlanarEntity.h"
#include "runtime/cad/geometry/AcGeScale3d.h"

#include <string_view>

namespace sheetwright {

struct AcGiClipBoundary;

class AcDbBlockReference : public PlanarEntity {
    RX_DECLARE_CLASS(AcDbBlockReference);

public:
    AcDbBlockReference() = default;
    AcDbBlockReference(const AcGePoint3d& position, AcDbObjectId blockId)
        : blockId_(blockId), position_(position) {}

    AcDbObjectId blockTableRecord() const { return blockId_; }
    void setBlockTableRecord(AcDbObjectId blockId) { change(blockId_, blockId); }
    /// Where the block's origin lands, in the coordinates of the reference's own block.
    const AcGePoint3d& position() const { return position_; }
    void setPosition(const AcGePoint3d& position) { change(position_, position); }
    const AcGeScale3d& scaleFactors() const { return scale_; }
    void setScaleFactors(const AcGeScale3d& scale) { change(scale_, scale); }
    double rotation() const { return rotation_; }
    void setRotation(double rotation) { change(rotation_, rotation); }

    /// From the block's coordinates to those in which the reference stands.
    AcGeMatrix3d blockTransform() const;
    /// A transform that shears cannot be held.
    Acad::ErrorStatus setBlockTransform(const AcGeMatrix3d& transform);
    /// Why nothing of the block can be drawn through this reference, as a warning; empty when it can.
    std::string_view whyNotDrawn() const;

    /// The enabled clip, to be pushed under the block transform.
    std::optional<AcGiClipBoundary> clipBoundary() const;

    AcDbObjectId appendAttribute(std::unique_ptr<AcDbEntity> attribute, AcDbHandle handle = {});
    AcDbObjectIterator attributeIterator() const { return AcDbObjectIterator(attributes_); }

    bool worldDraw(AcGiWorldDraw& draw) const override;
    std::optional<AcDbExtents> geomExtents() const override;
    AcDbObjectId referencedBlockId() const override { return blockId_; }
    AcDbSubentityList* subentities() override { return &attributes_; }

private:
    AcGePoint3d blockOrigin() const;
    void drawBlock(AcGiWorldDraw& draw) const;

    AcDbObjectId blockId_;
    AcGePoint3d position_;
    AcGeScale3d scale_;
    double rotation_ = 0;
    AcDbSubentityList attributes_;
};

/// A table shows the block into which its cells were drawn.
class AcDbTable : public AcDbBlockReference {
    RX_DECLARE_CLASS(AcDbTable);

public:
    using AcDbBlockReference::AcDbBlockReference;
};

} // namespace sheetwright

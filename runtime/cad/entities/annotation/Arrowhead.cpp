#include "runtime/cad/entities/annotation/Arrowhead.h"

#include "runtime/cad/database/tables/AcDbBlockTableRecord.h"
#include "runtime/cad/entities/blocks/AcDbBlockReference.h"
#include "runtime/cad/entities/faces/AcDbSolid.h"

namespace sheetwright {

std::unique_ptr<AcDbEntity> Arrowhead::entity() const {
    if (objectOf<AcDbBlockTableRecord>(blockId)) {
        auto reference = std::make_unique<AcDbBlockReference>(tip, blockId);
        reference->setNormal(normal);
        reference->setRotation(normal.perpVector().angleTo(direction, normal));
        reference->setScaleFactors(AcGeScale3d(size));
        return reference;
    }
    const AcGePoint3d base = tip - direction * size;
    const AcGeVector3d halfWidth = normal.crossProduct(direction) * (size / 6);
    auto arrow = std::make_unique<AcDbSolid>(AcDbSolid::Corners{base - halfWidth, base + halfWidth, tip, tip});
    arrow->setNormal(normal);
    return arrow;
}

AcGePoint3d Arrowhead::lineEnd() const {
    // The blocks of arrows bring their own stem, one unit long. Marks that sit on the line do not.
    constexpr double kStemEnd = -0.99;
    const auto* block = objectOf<AcDbBlockTableRecord>(blockId);
    const std::optional<AcDbExtents> extents = block ? block->extents() : std::nullopt;
    const bool hasStem = !block || (extents && extents->minPoint().x < kStemEnd);
    return hasStem ? tip - direction * size : tip;
}

} // namespace sheetwright

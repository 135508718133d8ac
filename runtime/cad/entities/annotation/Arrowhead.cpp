/*
 * Builds the mark at the end of a line as an entity that the caller owns, and tells where that
 * line has to stop. Both answers rest on the same choice of shape, so the mark and the line's end
 * agree. A block's contents decide first, and an empty block is judged by the end of its name.
 */
#include "runtime/cad/entities/annotation/Arrowhead.h"

#include "runtime/cad/database/tables/AcDbBlockTableRecord.h"
#include "runtime/cad/entities/blocks/AcDbBlockReference.h"
#include "runtime/cad/entities/curves/AcDbLine.h"
#include "runtime/cad/entities/faces/AcDbSolid.h"
#include "runtime/system/Text.h"

namespace sheetwright {

namespace {

enum class Shape { Arrow, Tick, Block };

/// A style may name a standard arrowhead whose block the file does not hold.
Shape shapeOf(AcDbObjectId blockId) {
    // An id that leads to no block gives the filled arrow. An empty block named None still counts
    // as a block, so its reference draws nothing and no arrow takes its place.
    const auto* block = objectOf<AcDbBlockTableRecord>(blockId);
    if (!block)
        return Shape::Arrow;
    const std::u16string& name = block->getName();
    if (!block->entityIds().empty() || endsWithIgnoringCase(name, u"None"))
        return Shape::Block;
    return endsWithIgnoringCase(name, u"Tick") || endsWithIgnoringCase(name, u"Oblique") ? Shape::Tick
                                                                                         : Shape::Arrow;
}

} // namespace

std::unique_ptr<AcDbEntity> Arrowhead::entity() const {
    const Shape shape = shapeOf(blockId);
    if (shape == Shape::Tick) {
        // A stroke at 45 degrees: with the direction along x and a size of 2, it runs from (-1,
        // -1) to (1, 1) around the tip.
        const AcGeVector3d half = (direction + normal.crossProduct(direction)) * (size / 2);
        return std::make_unique<AcDbLine>(tip - half, tip + half);
    }
    if (shape == Shape::Block) {
        auto reference = std::make_unique<AcDbBlockReference>(tip, blockId);
        reference->setNormal(normal);
        reference->setRotation(normal.perpVector().angleTo(direction, normal));
        reference->setScaleFactors(AcGeScale3d(size));
        return reference;
    }
    // The tip fills two of the four corners, which makes a triangle a third as wide as it is long.
    const AcGePoint3d base = tip - direction * size;
    const AcGeVector3d halfWidth = normal.crossProduct(direction) * (size / 6);
    auto arrow =
        std::make_unique<AcDbSolid>(AcDbSolid::Corners{base - halfWidth, base + halfWidth, tip, tip});
    arrow->setNormal(normal);
    return arrow;
}

AcGePoint3d Arrowhead::lineEnd() const {
    // The blocks of arrows bring their own stem, one unit long. Marks that sit on the line do not.
    constexpr double kStemEnd = -0.99;
    const auto* block = objectOf<AcDbBlockTableRecord>(blockId);
    const std::optional<AcDbExtents> extents = block ? block->extents() : std::nullopt;
    // A block that spans -0.5 to 0.5 lets the line run up to the tip. One that reaches back to -1
    // stops it one size short.
    const bool hasStem = shapeOf(blockId) == Shape::Arrow || (extents && extents->minPoint().x < kStemEnd);
    return hasStem ? tip - direction * size : tip;
}

} // namespace sheetwright

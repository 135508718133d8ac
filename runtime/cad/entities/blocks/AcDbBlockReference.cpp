/*
 * Places a block in a drawing: its entities are moved, turned and scaled, cut to a clip boundary
 * if one is enabled, and joined by the reference's own attributes. Drawing and extents both start
 * from blockTransform() and share the tests for the clip and for shown attributes, so a change to
 * one has to suit the other. Clipping happens in the block's coordinates, under the transform;
 * attributes stand outside both. A reference whose block is not found still shows its attributes.
 */
#include "runtime/cad/entities/blocks/AcDbBlockReference.h"

#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/objects/AcDbSpatialFilter.h"
#include "runtime/cad/database/tables/AcDbBlockTableRecord.h"
#include "runtime/cad/entities/text/AcDbAttribute.h"
#include "runtime/cad/entities/text/AcDbAttributeDefinition.h"
#include "runtime/cad/graphics/AcGiClipBoundary.h"
#include "runtime/cad/graphics/AcGiWorldDraw.h"
#include "runtime/system/ScopeExit.h"

namespace sheetwright {
namespace {

// Null also for a filter that is switched off or has fewer than two points, so callers test the
// pointer alone.
const AcDbSpatialFilter* enabledClipOf(const AcDbBlockReference& reference) {
    const AcDbSpatialFilter* filter = AcDbIndexFilterManager::getFilter(reference);
    return filter && filter->getDefinition().enabled && filter->getDefinition().points.size() > 1 ? filter
                                                                                                  : nullptr;
}

// A definition only stands for the attributes that references get, unless its value is constant.
bool showsInReference(const AcDbEntity& entity) {
    const AcDbAttributeDefinition* definition = AcDbAttributeDefinition::cast(&entity);
    return !definition || definition->isConstant();
}

template <class Visit>
void forEachShownAttribute(const AcDbBlockReference& reference, Visit visit) {
    for (AcDbObjectIterator attributes = reference.attributeIterator(); !attributes.done(); attributes.step())
        if (const auto* attribute = AcDbAttribute::cast(attributes.entity());
            attribute && !attribute->isInvisible())
            visit(*attribute);
}

// What lies outside the boundary is not shown, so it does not count.
AcDbExtents cutTo(const AcDbSpatialFilter& clip, const AcDbExtents& content) {
    // A clip plane tilted against the block's xy plane gives no upright window to cut with. The
    // content then comes back whole, a box that may be too large but loses nothing.
    const AcGeMatrix3d toBlock = clip.clipSpaceToBlock();
    if (!toBlock.zAxis().isParallelTo(AcGeVector3d::kZAxis))
        return content;
    AcDbExtents window;
    for (const AcGePoint2d& corner : clip.getDefinition().polygon())
        window.addPoint(toBlock * AcGePoint3d(corner));
    const AcGePoint3d& low = content.minPoint();
    const AcGePoint3d& high = content.maxPoint();
    // Content from x 0 to 10 under a window from 4 to 20 leaves 4 to 10. The depth is kept, even
    // where the clip has front and back planes.
    return {{std::max(low.x, window.minPoint().x), std::max(low.y, window.minPoint().y), low.z},
            {std::min(high.x, window.maxPoint().x), std::min(high.y, window.maxPoint().y), high.z}};
}

} // namespace

RX_DEFINE_CLASS(AcDbBlockReference, AcDbEntity, u"INSERT");
RX_DEFINE_CLASS(AcDbTable, AcDbBlockReference, u"ACAD_TABLE");

AcGePoint3d AcDbBlockReference::blockOrigin() const {
    const auto* block = objectOf<AcDbBlockTableRecord>(blockId_);
    return block ? block->origin() : AcGePoint3d::kOrigin;
}

AcGeMatrix3d AcDbBlockReference::blockTransform() const {
    const AcGeMatrix3d placed = placement(position_, rotation_, scale_);
    const AcGePoint3d origin = blockOrigin();
    // The right-hand factor acts first, so the block's origin goes to zero before scaling and
    // turning. With origin (2, 0), scale 3, no rotation and position (10, 0), block point (3, 0)
    // lands on (13, 0).
    return origin == AcGePoint3d::kOrigin ? placed : placed * AcGeMatrix3d::translation(-origin.asVector());
}

// Takes a transform apart into what blockTransform() puts together. The test comes before the
// setters, so a refused transform leaves the reference as it was.
Acad::ErrorStatus AcDbBlockReference::setBlockTransform(const AcGeMatrix3d& transform) {
    const AcGeVector3d x = transform.xAxis();
    const AcGeVector3d y = transform.yAxis();
    if (!x.isPerpendicularTo(y))
        return Acad::eCannotScaleNonUniformly;
    // A mirror image keeps its plane and gets a negative scale.
    const AcGeVector3d up = x.crossProduct(y).normal();
    // With x (-1, 0, 0), y (0, 1, 0) and z (0, 0, 1) the cross product points down and side is -1.
    // The normal becomes (0, 0, 1), the rotation half a turn and the y scale -1.
    const double side = up.dotProduct(transform.zAxis()) < 0 ? -1 : 1;
    setNormal(up * side);
    // Measured about the normal set just above, so the two calls cannot be swapped.
    setRotation(normal().perpVector().angleTo(x, normal()));
    setScaleFactors({x.length(), y.length() * side, transform.zAxis().length()});
    setPosition(transform * blockOrigin());
    return Acad::eOk;
}

std::string_view AcDbBlockReference::whyNotDrawn() const {
    if (scale_.sx == 0 || scale_.sy == 0)
        return "block reference with a scale of zero not drawn";
    // The scales of nested references multiply, and can place the content beyond the range of numbers.
    const auto* block = objectOf<AcDbBlockTableRecord>(blockId_);
    // Extents of 1e200 under a scale of 1e200 overflow to infinity. A block that is missing or has
    // no extents gives no warning.
    std::optional<AcDbExtents> content = block ? block->extents() : std::nullopt;
    if (content)
        content->transformBy(blockTransform());
    if (content && !content->isFinite())
        return "block reference whose scales multiply past the range of numbers not drawn";
    return {};
}

AcDbObjectId AcDbBlockReference::appendAttribute(std::unique_ptr<AcDbEntity> attribute, AcDbHandle handle) {
    willChange();
    return attributes_.append(*this, std::move(attribute), handle);
}

std::optional<AcGiClipBoundary> AcDbBlockReference::clipBoundary() const {
    const AcDbSpatialFilter* clip = enabledClipOf(*this);
    if (!clip)
        return std::nullopt;
    const AcDbSpatialFilter::Definition& definition = clip->getDefinition();
    AcGiClipBoundary boundary;
    boundary.points = definition.points;
    boundary.toClipSpace = clip->getClipSpaceToWCSMatrix().inverse();
    boundary.inverseBlockTransform = clip->getOriginalInverseBlockXform();
    if (definition.clipsDepth()) {
        boundary.frontClipZ = definition.frontClip;
        boundary.backClipZ = definition.backClip;
    }
    constexpr int kFrameIsPlotted = 1;
    boundary.drawBoundary = database()->header().xclipframe == kFrameIsPlotted;
    return boundary;
}

bool AcDbBlockReference::worldDraw(AcGiWorldDraw& draw) const {
    drawBlock(draw);
    // Attributes are placed in the coordinates of the reference, not of the block, so they are
    // drawn after the block's transform and clip are gone.
    forEachShownAttribute(*this, [&](const AcDbAttribute& attribute) { draw.geometry().draw(attribute); });
    return true;
}

void AcDbBlockReference::drawBlock(AcGiWorldDraw& draw) const {
    const auto* block = objectOf<AcDbBlockTableRecord>(blockId_);
    if (!block)
        return;
    AcGiGeometry& geometry = draw.geometry();
    const ModelTransformScope inBlock(geometry, blockTransform());
    const std::optional<AcGiClipBoundary> boundary = clipBoundary();
    const bool isClipped = boundary && geometry.pushClipBoundary(*boundary);
    // Scopes end in reverse order, so the clip is popped before the block transform is undone.
    // Popping without a successful push would take away the boundary of an enclosing reference.
    const ScopeExit unclip([&] {
        if (isClipped)
            geometry.popClipBoundary();
    });
    for (const AcDbObjectId id : block->drawOrder())
        if (const auto* entity = objectOf<AcDbEntity>(id); entity && showsInReference(*entity))
            geometry.draw(*entity);
}

std::optional<AcDbExtents> AcDbBlockReference::geomExtents() const {
    const auto* block = objectOf<AcDbBlockTableRecord>(blockId_);
    AcDbExtents box;
    if (const std::optional<AcDbExtents> content = block ? block->extents() : std::nullopt) {
        const AcDbSpatialFilter* clip = enabledClipOf(*this);
        // The clip window is worked out in block coordinates, so the cut has to come before the
        // transform.
        box = clip ? cutTo(*clip, *content) : *content;
        box.transformBy(blockTransform());
    }
    forEachShownAttribute(*this, [&](const AcDbAttribute& attribute) {
        box.addExt(attribute.geomExtents().value_or(AcDbExtents()));
    });
    return ifValid(box);
}

} // namespace sheetwright

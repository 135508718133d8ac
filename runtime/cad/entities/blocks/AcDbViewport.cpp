/*
 * Shows a viewport on its sheet as a plain rectangle and keeps its list of frozen layers. The
 * model seen through the window is not drawn here. Drawing and extents use the same four corners,
 * but the extents are given even when no rectangle is drawn.
 */
#include "runtime/cad/entities/blocks/AcDbViewport.h"

#include "runtime/cad/database/AcDbIdMapping.h"
#include "runtime/cad/entities/PlanarEntity.h"
#include "runtime/cad/graphics/AcGiWorldDraw.h"

#include <algorithm>
#include <array>

namespace sheetwright {
namespace {

// The corners go round the window from the lower left, so that joining them in order gives a
// rectangle and not a crossed shape.
std::array<AcGePoint3d, 4> cornersOf(const AcDbViewport& viewport) {
    const AcGeVector3d right(viewport.width() / 2, 0, 0);
    const AcGeVector3d up(0, viewport.height() / 2, 0);
    const AcGePoint3d& center = viewport.centerPoint();
    return {center - right - up, center + right - up, center + right + up, center - right + up};
}

} // namespace

RX_DEFINE_CLASS(AcDbViewport, AcDbEntity, u"VIEWPORT");

bool AcDbViewport::isNonRectClipOn() const {
    const auto* outline = objectOf<AcDbEntity>(clipEntityId_);
    // Flag and entity must both be there. Another viewport does not count as an outline, and the
    // rectangle is then drawn as usual.
    return (status_ & kNonRectClip) && outline && !cast(outline);
}

void AcDbViewport::freezeLayersInViewport(const AcDbObjectIdArray& layerIds) {
    willChange();
    for (const AcDbObjectId layerId : layerIds)
        if (!isLayerFrozenInViewport(layerId))
            frozenLayerIds_.push_back(layerId);
}

void AcDbViewport::thawLayersInViewport(const AcDbObjectIdArray& layerIds) {
    willChange();
    // The list given may be the viewport's own.
    for (const AcDbObjectId layerId : AcDbObjectIdArray(layerIds))
        std::erase(frozenLayerIds_, layerId);
}

bool AcDbViewport::isLayerFrozenInViewport(AcDbObjectId layerId) const {
    return std::ranges::find(frozenLayerIds_, layerId) != frozenLayerIds_.end();
}

bool AcDbViewport::worldDraw(AcGiWorldDraw& draw) const {
    if (number_ != 1 && !isNonRectClipOn())
        draw.geometry().polygon(cornersOf(*this));
    return true;
}

std::optional<AcDbExtents> AcDbViewport::geomExtents() const {
    return boxAround(cornersOf(*this));
}

ResbufChain AcDbViewport::dxfGroups() const {
    return {{AcDb::kDxfInt32, std::int64_t{status_}}, {AcDb::kDxfRenderMode, std::int64_t{renderMode_}}};
}

void AcDbViewport::translateIds(const AcDbIdMapping& mapping) {
    AcDbEntity::translateIds(mapping);
    // The outline is a separate entity; without this a copied viewport would still name the
    // outline of its source.
    setNonRectClipEntityId(mapping.translate(clipEntityId_));
}

} // namespace sheetwright

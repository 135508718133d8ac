/*
 * Keeps the properties that an entity and its drawing calls put in force, and works out what
 * ByLayer and ByBlock come to. takeFrom loads an entity's own values, the setters change them
 * while it draws, and look resolves them against the current layer and the innermost block when a
 * pen or dash pattern is asked for. enterBlock stores such a resolved look for the entities
 * inside, and a call that returned true has to be paired with leaveBlock.
 */
#include "runtime/cad/plot/draw/Traits.h"

#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/tables/AcDbLayerTableRecord.h"
#include "runtime/cad/editor/PrinterJob.h"
#include "runtime/cad/entities/blocks/AcDbBlockReference.h"
#include "runtime/cad/entities/blocks/AcDbViewport.h"
#include "runtime/system/Diagnostics.h"

#include <algorithm>

namespace sheetwright::plot {
namespace {

/// In points. The dashes of a shorter pattern run together on any paper.
constexpr double kFinestPattern = 0.2;
/// In points. No page can hold dashes this short, however closely it is looked at.
constexpr double kVanishingPattern = 1e-5;

template <class Value>
Value inherited(const Value& own, bool isByLayer, bool isByBlock, const Value& ofLayer,
                const Value& ofBlock) {
    return isByLayer ? ofLayer : isByBlock ? ofBlock : own;
}

} // namespace

Traits::Traits(const AcDbDatabase& database, PenSet& pens, const AcDbViewport* viewport,
               const AcDbViewport* hidingViewport)
    : database_(database), pens_(pens), viewport_(viewport), hidingViewport_(hidingViewport),
      linetypeId_(database.continuousLinetype()) {
    // Layer 0 has to be in force before the space is pushed, because the space's entry copies the
    // pointer. With that entry in place, back() and front() find something outside any block too.
    layer_ = &layerWithId(database.layerZero());
    blocks_.push_back({.id = {}, .look = {}, .layer = layer_});
}

const Traits::Layer& Traits::layerWithId(AcDbObjectId layerId) {
    // An unordered_map leaves its elements where they are when it grows, so layer_ and the
    // pointers in blocks_ stay valid while more layers are added.
    const auto [entry, isNew] = layers_.try_emplace(layerId);
    Layer& layer = entry->second;
    if (!isNew)
        return layer;

    const auto* record = objectOf<AcDbLayerTableRecord>(layerId);
    // An unknown layer is cached as a copy of layer 0, id included. If layer 0 itself has no
    // record, the inner call finds the entry just made and returns its defaults, which ends the
    // recursion.
    if (!record)
        return layer = layerWithId(database_.layerZero());
    const AcDbObjectId viewportId = viewport_ ? viewport_->objectId() : AcDbObjectId();
    layer.id = layerId;
    layer.look = {.color = record->color(viewportId),
                  .lineWeight = record->lineWeight(viewportId),
                  .linetypeId = record->linetypeObjectId(viewportId),
                  .plotStyleNameId = record->plotStyleNameId(viewportId),
                  .alpha = record->transparency(viewportId).alpha()};
    layer.showsBlocks = !record->isFrozen() && record->isPlottable() &&
                        !(hidingViewport_ && hidingViewport_->isLayerFrozenInViewport(layerId));
    layer.showsEntities = layer.showsBlocks && !record->isOff();
    layer.holdsMarkers = record->getName().starts_with(kMarkerLayerPrefix);
    return layer;
}

// An entity that is in no database may have no layer; it stays on the one in force.
void Traits::setLayer(AcDbObjectId layerId) {
    // Redirection comes first so that the ids compare equal. Layer 0 then stands for the layer in
    // force where the block was entered, which outside blocks is layer 0 itself.
    layerId.convertToRedirectedId();
    if (layerId == database_.layerZero())
        layer_ = blocks_.back().layer;
    else if (layerId && layerId != layer_->id)
        layer_ = &layerWithId(layerId);
}

bool Traits::fillsAreas() const {
    return database_.fillmode();
}

void Traits::setFillType(AcGiFillType type) {
    fillType_ = type;
    ++fillNumber_;
}

bool Traits::takeFrom(const AcDbEntity& entity) {
    setLayer(entity.layerId());
    // The layer has changed even when this gives false, while the other properties are still those
    // of the entity before.
    if (!layer_->showsEntities && !(layer_->showsBlocks && AcDbBlockReference::cast(&entity)))
        return false;

    color_ = entity.entityColor();
    linetypeId_ = entity.linetypeId();
    linetypeScale_ = entity.linetypeScale();
    lineWeight_ = entity.lineWeight();
    thickness_ = 0;
    setFillType(kAcGiFillNever);

    const Look& block = blocks_.back().look;
    // Plot style and transparency are settled here and not in look, so a later setLayer leaves
    // them as they are.
    const auto [type, nameId] = entity.getPlotStyleNameId();
    plotStyleNameId_ =
        inherited(nameId, type == AcDb::kPlotStyleNameByLayer, type == AcDb::kPlotStyleNameByBlock,
                  layer_->look.plotStyleNameId, block.plotStyleNameId);

    // Unlike the other properties, this one comes from layer 0 itself, also inside a block.
    const AcCmTransparency transparency = entity.transparency();
    const Layer& ownLayer = entity.layerId() == database_.layerZero() ? *blocks_.front().layer : *layer_;
    alpha_ = inherited(transparency.alpha(), transparency.isByLayer(), transparency.isByBlock(),
                       ownLayer.look.alpha, block.alpha);
    return true;
}

Look Traits::look() const {
    const Look& layer = layer_->look;
    const Look& block = blocks_.back().look;
    // A null linetype counts as ByLayer. The block's look was resolved on entering it, so one step
    // is enough at any depth of nesting.
    AcDbObjectId linetypeId = linetypeId_;
    linetypeId.convertToRedirectedId();
    return {.color = inherited(color_, color_.isByLayer(), color_.isByBlock(), layer.color, block.color),
            .lineWeight = inherited(lineWeight_, lineWeight_ == AcDb::kLnWtByLayer,
                                    lineWeight_ == AcDb::kLnWtByBlock, layer.lineWeight, block.lineWeight),
            .linetypeId =
                inherited(linetypeId, !linetypeId || linetypeId == database_.byLayerLinetype(),
                          linetypeId == database_.byBlockLinetype(), layer.linetypeId, block.linetypeId),
            .plotStyleNameId = plotStyleNameId_,
            .alpha = alpha_};
}

bool Traits::enterBlock(AcDbObjectId blockId) {
    if (blockId && std::ranges::find(blocks_, blockId, &Block::id) != blocks_.end())
        return false;
    // The look is taken before the push, as it must still resolve ByBlock against the block
    // outside.
    blocks_.push_back({blockId, look(), layer_});
    return true;
}

// No light would show on a black body.
std::uint32_t Traits::faceColor() const {
    constexpr std::uint32_t kLightGray = 0xE0E0E0;
    const std::uint32_t rgb = pen().rgb;
    return rgb == 0 ? kLightGray : rgb;
}

bool Traits::measuresDashesOnPaper() const {
    return viewport_ && database_.psltscale();
}

std::optional<DashPattern> Traits::dashPattern(double pointsPerUnit) const {
    const Look resolved = look();
    // A plot style's linetype is measured in points: at 2 points per unit its scale is 0.5, which
    // the multiplication below cancels again.
    DashPattern pattern{pens_.styleLinetypeFor(resolved), 1 / pointsPerUnit};
    if (!pattern.linetype) {

        // With paper at 3 points per unit and the model at 0.3, the factor is 10, so a dash of 0.5
        // spans 5 model units and still prints 1.5 points long.
        pattern = {objectOf<AcDbLinetypeTableRecord>(resolved.linetypeId),
                   std::abs(database_.ltscale() * linetypeScale_) *
                       (measuresDashesOnPaper() ? pens_.pointsPerUnit() / pointsPerUnit : 1)};
    }
    if (!pattern.linetype || pattern.elements().empty())
        return std::nullopt;
    const double length = pattern.length() * pointsPerUnit;
    if (length > 0 && length < kVanishingPattern)
        warnOnce("linetype with vanishingly short dashes drawn solid");
    // Written as a negation so that a length that is not a number also ends up solid. A pattern of
    // 0.1 points goes solid silently, one of 0.3 keeps its dashes.
    if (!(length > kFinestPattern))
        return std::nullopt;
    return pattern;
}

} // namespace sheetwright::plot

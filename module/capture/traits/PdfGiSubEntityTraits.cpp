// The traits as a whole: their reset, their set-up for an entity, and what ByLayer and ByBlock stand for.

#include "module/capture/traits/PdfGiSubEntityTraits.h"

#include "module/capture/PdfGiWorldGeometry.h"
#include "module/capture/traits/ThicknessAndNormal.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/entities/blocks/AcDbBlockReference.h"

namespace sheetwright {

// The stack of block looks starts with an entry for the space itself, so its back can be read as
// long as pops match pushes. The graphics state is reset directly and not through resetForEntity,
// which needs the current world geometry.
PdfGiSubEntityTraits::PdfGiSubEntityTraits(PdfGiContext& context)
    : context_(context), layerZero_(context.database()->layerZero()), layers_(context),
      continuousLinetype_(context.database()->continuousLinetype()),
      plotStyleLinetype_(std::make_unique<AcDbLinetypeTableRecord>()) {
    BlockTraits space;
    space.look.linetypeId = context.database()->continuousLinetype();
    space.layerId = layerZero_;
    blockTraits_.push_back(space);
    resetGraphicsState();
}

// The pending path was gathered under the state in force, so this has to run before any part of
// that state changes. Afterwards the path would be written with the new look.
void PdfGiSubEntityTraits::flush() {
    CurrentPdfGiWorldGeometry->flushPendingPath();
}

void PdfGiSubEntityTraits::resetForEntity() {
    flush();
    setFillType(kAcGiFillNever);
    resetGraphicsState();

    // With the ids empty, the next entity cannot fall back on the layer of the pass before.
    layerId_ = linetypeId_ = {};
    selectionMarker_ = 0;
    thickness_ = 0;
    lineTypeScale_ = 1;
    rescaleLinetype();

    // This ends the life of the references that currentLayer has handed out, so none may be held
    // across a reset.
    layers_.clear();
    namedPlotStyles_.clear();
}

void PdfGiSubEntityTraits::resetGraphicsState() {
    graphicsState = {};
    graphicsState.lineWidth = 0;
    graphicsState.lineCap = folium::LineCap::Round;
    graphicsState.lineJoin = folium::LineJoin::Round;

    // No resolved colour equals this one, so the next is written whatever it is.
    trueColor_ = AcCmEntityColor(AcCmEntityColor::kByBlock);
    plotStylePen_ = nullptr;
    // This has to agree with the emptied graphics state, because applyAlpha writes nothing while
    // the opacity it works out equals the one stored here.
    opacity_ = 1;
    currentLinetype_ = continuousLinetype_;
}

bool PdfGiSubEntityTraits::setupTraitsForEntity(const AcDbEntity& entity) {
    // The layer is worked out without being set, so that an entity that is not drawn leaves the
    // traits as they were.
    const AcDbObjectId layerId = inheritedLayer(entity.layerId());
    const ResolvedLayer& layer = layers_[layerId];
    // On a layer that is off, a line is turned away here but a block reference passes, since its
    // contents may be on other layers.
    if (!layer.drawsEntities && !(layer.drawsBlockReferences && AcDbBlockReference::cast(&entity)))
        return false;

    // The layer comes first because whatever is ByLayer below is resolved through the current
    // layer. Inheriting a second time inside setLayer does no harm, as an inherited layer 0 yields
    // itself again.
    setLayer(layerId);
    // With a colour-dependent table the pen is chosen in setTrueColor instead.
    if (context_.plotStyleInUse && !context_.plotStyleTable.isColorDependent())
        setNamedPlotStyle(resolvePlotStyleName(entity));
    setLineTypeScale(entity.linetypeScale());
    setTrueColor(entity.entityColor());
    setLineWeight(entity.lineWeight());
    setLineType(entity.linetypeId());

    const Extrusion extrusion = GetEntityThicknessAndNormal(entity, context_.modelViewDir);
    setThicknessAndNormal(extrusion.thickness, extrusion.normal);
    // This follows the colour because PDF/A-1 output blends the opacity into the effective colour
    // set above.
    applyAlpha(resolveEntityTransparency(entity));
    return true;
}

// Everything is resolved against the enclosing block before the new entry goes on the stack, so
// nested ByBlock values are settled level by level. A ByBlock reference on layer 0 inside a red
// block on layer A hands on red and layer A. Each push needs a matching popBlockTraits once the
// block's contents are done.
void PdfGiSubEntityTraits::pushBlockTraits(const AcDbEntity& reference, AcDbObjectId blockId) {
    setLayer(reference.layerId());
    blockTraits_.push_back({.look = {.color = resolveColor(reference.entityColor()),
                                     .lineWeight = resolveLineWeight(reference.lineWeight()),
                                     .linetypeId = resolveLinetype(reference.linetypeId()),
                                     .plotStyleNameId = resolvePlotStyleName(reference),
                                     .alpha = resolveAlpha(reference.transparency(), layerId_)},
                            .layerId = layerId_,
                            .blockId = blockId});
}

void PdfGiSubEntityTraits::setLayer(AcDbObjectId layerId) {
    layerId_ = inheritedLayer(layerId);
    CurrentPdfGiWorldGeometry->content.startLayerContainer(layerId_, currentLayer().groups);
}

void PdfGiSubEntityTraits::setSelectionMarker(std::int64_t marker) {
    // The first marker after none leaves the fill alone, so going from 0 to 5 keeps it, while 5 to
    // 6 or 5 to 0 ends it.
    if (selectionMarker_ != 0 && selectionMarker_ != marker)
        setFillType(kAcGiFillNever);
    selectionMarker_ = marker;
}

void PdfGiSubEntityTraits::setFillType(AcGiFillType type) {
    PdfGiWorldGeometry& geometry = *CurrentPdfGiWorldGeometry;
    // The drawing mode also depends on the context and the geometry, but the type is stored as it
    // was asked for. fillType can therefore report a fill while paths are being stroked.
    const bool fills = type == kAcGiFillAlways && context_.fillMode && !geometry.state.fillSuppressed;
    geometry.content.setDrawingMode(fills ? folium::PaintOp::Fill : folium::PaintOp::Stroke);
    fillType_ = type;
}

void PdfGiSubEntityTraits::setThickness(double thickness) {
    if (thickness == thickness_)
        return;
    flush();
    thickness_ = thickness;
}

// An entity that is in no database may have no layer; it stays on the one in force.
AcDbObjectId PdfGiSubEntityTraits::inheritedLayer(AcDbObjectId layerId) const {
    if (!layerId)
        layerId = layerId_;
    // Redirection comes before the comparison, so that an id that was redirected to layer 0 counts
    // as layer 0.
    layerId.convertToRedirectedId();
    // Layer 0 inside a block on layer A becomes A. Outside any block the stack's first entry gives
    // layer 0 itself.
    return !layerId || layerId == layerZero_ ? blockTraits_.back().layerId : layerId;
}

// One step is enough, since layers and block looks hold no ByLayer or ByBlock colour. The current
// layer must already be that of the entity.
AcCmEntityColor PdfGiSubEntityTraits::resolveColor(AcCmEntityColor color) {
    if (color.isByLayer())
        return currentLayer().look.color;
    return color.isByBlock() ? blockLook().color : color;
}

AcDb::LineWeight PdfGiSubEntityTraits::resolveLineWeight(AcDb::LineWeight weight) {
    if (weight == AcDb::kLnWtByLayer)
        return currentLayer().look.lineWeight;
    return weight == AcDb::kLnWtByBlock ? blockLook().lineWeight : weight;
}

AcDbObjectId PdfGiSubEntityTraits::resolveLinetype(AcDbObjectId linetypeId) {
    linetypeId.convertToRedirectedId();
    // An empty id counts as ByLayer.
    if (!linetypeId || linetypeId == context_.byLayerLinetypeId)
        return currentLayer().look.linetypeId;
    return linetypeId == context_.byBlockLinetypeId ? blockLook().linetypeId : linetypeId;
}

AcDbObjectId PdfGiSubEntityTraits::resolvePlotStyleName(const AcDbEntity& entity) {
    const AcDbPlotStyleName name = entity.getPlotStyleNameId();
    if (name.type == AcDb::kPlotStyleNameByLayer)
        return currentLayer().look.plotStyleNameId;
    return name.type == AcDb::kPlotStyleNameByBlock ? blockLook().plotStyleNameId : name.id;
}

// The layer is a parameter because the callers differ: pushBlockTraits passes the inherited layer,
// resolveEntityTransparency the entity's own.
std::uint8_t PdfGiSubEntityTraits::resolveAlpha(AcCmTransparency transparency, AcDbObjectId layerId) {
    if (transparency.isByLayer())
        return layers_[layerId].look.alpha;
    return transparency.isByBlock() ? blockLook().alpha : transparency.alpha();
}

// Unlike the other properties, this one comes from layer 0 itself, also inside a block.
std::uint8_t PdfGiSubEntityTraits::resolveEntityTransparency(const AcDbEntity& entity) {
    return resolveAlpha(entity.transparency(), entity.layerId() ? entity.layerId() : layerId_);
}

} // namespace sheetwright

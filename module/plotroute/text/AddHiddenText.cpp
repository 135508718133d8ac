#include "module/plotroute/text/AddHiddenText.h"

#include "module/plotroute/ConverterState.h"
#include "module/plotroute/preparation/ReferenceLayers.h"
#include "module/plotroute/text/HiddenTextLine.h"
#include "module/plotroute/text/HiddenTextWriter.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/objects/AcDbSpatialFilter.h"
#include "runtime/cad/database/tables/AcDbBlockTableRecord.h"
#include "runtime/cad/database/tables/AcDbLayerTableRecord.h"
#include "runtime/cad/entities/annotation/AcDbDimension.h"
#include "runtime/cad/entities/blocks/AcDbMInsertBlock.h"
#include "runtime/cad/entities/blocks/AcDbViewport.h"
#include "runtime/cad/entities/proxy/AcDbProxyEntity.h"
#include "runtime/cad/entities/text/AcDbMText.h"
#include "runtime/cad/entities/text/AcDbText.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/Limits.h"
#include "runtime/system/ScopeExit.h"
#include "runtime/system/WorkBudget.h"

#include <algorithm>
#include <unordered_map>

namespace sheetwright {
namespace {

/// Knows which entities of each block may have text, so that the rest is looked at only once.
class TextBearers {
public:
    const AcDbObjectIdArray& in(AcDbObjectId blockId) {
        const auto [known, isNew] = blocks_.try_emplace(blockId);
        if (const AcSmartPtr<AcDbBlockTableRecord> block(blockId); block && isNew)
            std::ranges::copy_if(block->drawOrder(), std::back_inserter(known->second), mayHaveText);
        return known->second;
    }

private:
    static bool mayHaveText(AcDbObjectId id) {
        const AcSmartPtr<AcDbEntity> holder(id);
        const AcDbEntity* entity = holder.object();
        return AcDbText::cast(entity) || AcDbMText::cast(entity) || AcDbBlockReference::cast(entity) ||
               AcDbDimension::cast(entity) || AcDbProxyEntity::cast(entity) ||
               (entity && !entity->explode().empty());
    }

    std::unordered_map<AcDbObjectId, AcDbObjectIdArray> blocks_;
};

/// How the entities at hand are shown.
struct Placement {
    AcGeMatrix3d toWorld;
    AcDbObjectId layerId; ///< the one that stands for layer 0

    Placement moved(const AcGeMatrix3d& transform) const { return {toWorld * transform, layerId}; }
};

class TextWalk {
public:
    TextWalk(HiddenTextWriter& writer, TextBearers& bearers, const ViewportMarkerContext& view)
        : writer_(writer), bearers_(bearers) {
        if (!view.isSheet())
            viewport_ = view.open();
    }

    void addBlock(AcDbObjectId blockId, const Placement& placement) {
        if (openBlocks_.size() > limits::kMaxBlockDepth || std::ranges::count(openBlocks_, blockId) > 0 ||
            placement.toWorld.isSingular())
            return;
        openBlocks_.push_back(blockId);
        for (const AcDbObjectId id : bearers_.in(blockId)) {
            if (openBlocks_.size() == 1)
                nestedCount_ = 0;
            addEntity(*AcSmartPtr<AcDbEntity>(id), placement);
        }
        openBlocks_.pop_back();
    }

private:
    void addEntity(const AcDbEntity& entity, const Placement& outer) {
        const Placement placement{outer.toWorld, EffectiveLayer(entity, outer.layerId)};
        if (entity.visibility() != AcDb::kVisible || !plots(placement.layerId) || !hasBudget())
            return;

        if (const auto* grid = AcDbMInsertBlock::cast(&entity))
            addGrid(*grid, placement);
        else if (const auto* reference = AcDbBlockReference::cast(&entity))
            addReference(*reference, placement);
        else if (const auto* dimension = AcDbDimension::cast(&entity))
            addBlock(dimension->dimBlockId(), placement.moved(dimension->dimBlockTransform()));
        else if (const auto* proxy = AcDbProxyEntity::cast(&entity))
            addFigures(*proxy, placement);
        else
            addText(entity, placement);
    }

    void addGrid(const AcDbMInsertBlock& grid, const Placement& placement) {
        for (int row = 0; row < grid.rows(); ++row)
            for (int column = 0; column < grid.columns() && hasBudget(); ++column)
                addReference(grid, placement.moved(AcGeMatrix3d::translation(grid.cellOffset(row, column))));
    }

    void addReference(const AcDbBlockReference& reference, const Placement& placement) {
        const Placement inBlock = placement.moved(reference.blockTransform());
        const std::size_t outerWindows = writer_.windows.size();
        if (const AcDbSpatialFilter* clip = AcDbIndexFilterManager::getFilter(reference))
            addWindow(*clip, inBlock);
        addBlock(reference.blockTableRecord(), inBlock);
        writer_.windows.resize(outerWindows);

        for (AcDbObjectIterator attributes = reference.attributeIterator(); !attributes.done();
             attributes.step())
            if (const AcDbEntity* attribute = attributes.entity())
                addEntity(*attribute, placement);
    }

    void addWindow(const AcDbSpatialFilter& clip, const Placement& inBlock) {
        const AcDbSpatialFilter::Definition& definition = clip.getDefinition();
        if (!definition.enabled || definition.points.size() < 2)
            return;
        TextWindow window{(inBlock.toWorld * clip.clipSpaceToBlock()).inverse(), definition.polygon()};
        if (definition.clipsDepth()) {
            window.front = definition.frontClip;
            window.back = definition.backClip;
        }
        writer_.windows.push_back(std::move(window));
    }

    void addFigures(const AcDbProxyEntity& proxy, const Placement& placement) {
        for (const AcDbProxyEntity::Figure& figure : proxy.figures())
            for (const auto& part : figure.parts)
                addEntity(*part, placement.moved(figure.transform));
    }

    void addText(const AcDbEntity& entity, const Placement& placement) {
        if (!AcSmartPtr<AcDbLayerTableRecord>(placement.layerId)->isOff())
            for (const HiddenTextLine& line : CollectTextEntityLines(entity))
                writer_.placeLine(line, placement.toWorld, exploded_ ? *exploded_ : entity,
                                  placement.layerId);

        const ScopedValue whole(exploded_, exploded_ ? exploded_ : &entity);
        for (const std::unique_ptr<AcDbEntity>& piece : entity.explode())
            addEntity(*piece, placement);
    }

    /// A layer that is only off still shows what a block on it has on other layers.
    bool plots(AcDbObjectId layerId) const {
        return LayerPlots(layerId) && !(viewport_ && viewport_->isLayerFrozenInViewport(layerId));
    }

    bool hasBudget() {
        WorkBudget::spend(WorkBudget::kEntity);
        if (++nestedCount_ <= limits::kMaxNestedEntities)
            return nestedCount_ == 1 || !WorkBudget::isSpent();
        warnOnce("blocks are nested too often for all their text to be made searchable");
        return false;
    }

    HiddenTextWriter& writer_;
    TextBearers& bearers_;
    AcSmartPtr<AcDbViewport> viewport_;
    AcDbObjectIdArray openBlocks_;
    std::size_t nestedCount_ = 0;
    const AcDbEntity* exploded_ = nullptr; ///< whose hyperlink the pieces share
};

} // namespace

void AddHiddenText(const HiddenTextPage& target, const PlottedLayoutRecord& record) {
    const AcDbDatabase& database = *record.layoutId.database();
    TextBearers bearers;
    for (const auto& view : record.viewportContexts) {
        HiddenTextWriter writer(target, record, *view);
        TextWalk(writer, bearers, *view)
            .addBlock(view->isSheet() ? record.layoutBlockId : database.modelSpaceId(),
                      {{}, database.layerZero()});
    }
}

} // namespace sheetwright

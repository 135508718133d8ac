// Which layers the ink of a block reference lies on. Most references keep to one, and need not be taken apart
// to get their markers.
#pragma once

#include "runtime/cad/rx/AcDbObjectId.h"

#include <optional>
#include <unordered_map>

namespace sheetwright {

class AcDbBlockReference;
class AcDbEntity;

bool LayerPlots(AcDbObjectId layerId);

/// An entity on layer 0 is on the layer of the reference that shows it.
AcDbObjectId EffectiveLayer(const AcDbEntity& entity, AcDbObjectId inheritedLayerId);

class ReferenceLayers {
public:
    /// The only layer that the reference plots on when it is itself on `layerId`; none when there are
    /// several.
    std::optional<AcDbObjectId> soleLayerOf(const AcDbBlockReference& reference, AcDbObjectId layerId);

private:
    /// Layer 0 stands for whatever is inherited.
    struct Layers {
        bool inherits = false;
        AcDbObjectId own;
        bool hasSeveralOwn = false;

        void add(AcDbObjectId layerId);
        void add(const Layers& inner, AcDbObjectId inheritedLayerId);
    };

    Layers layersOfBlock(AcDbObjectId blockId, int depth);
    void addEntity(Layers& layers, const AcDbEntity& entity, AcDbObjectId layerId, int depth);

    std::unordered_map<AcDbObjectId, Layers> blocks_;
};

} // namespace sheetwright

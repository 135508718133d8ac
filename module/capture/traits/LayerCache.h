// The layers as they are in the pass under way, each read once.
#pragma once

#include "module/capture/traits/BlockTraits.h"

#include <unordered_map>

namespace sheetwright {

class AcDbLayerTableRecord;
struct LayerGroups;
class PDFCreator;
class PdfGiContext;

struct ResolvedLayer {
    ResolvedLook look;
    bool drawsEntities = true;
    bool drawsBlockReferences = true;

    /// Frozen or not plottable: where it is drawn all the same, it hides and shows whole blocks.
    bool governsBlockContents = false;

    /// The layer's optional content, found once; null where it has none.
    const LayerGroups* groups = nullptr;
};

class LayerCache {
public:
    explicit LayerCache(const PdfGiContext& context) : context_(context) {}

    /// A layer that does not open has the values of layer 0. The result lasts until `clear`.
    const ResolvedLayer& operator[](AcDbObjectId layerId) {
        if (!recent_ || layerId != recentId_)
            lookUp(layerId);
        return *recent_;
    }

    void clear();

private:
    void lookUp(AcDbObjectId layerId);

    const PdfGiContext& context_;
    std::unordered_map<AcDbObjectId, ResolvedLayer> layers_;
    AcDbObjectId recentId_;
    const ResolvedLayer* recent_ = nullptr;
};

/// A block reference on a layer that is off is still drawn, and its entities decide for themselves.
bool IsLayerDrawn(const PDFCreator& conversion, const AcDbLayerTableRecord& layer, bool isBlockReference);

} // namespace sheetwright

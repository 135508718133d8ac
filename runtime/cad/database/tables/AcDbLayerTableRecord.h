// A layer: whether it shows, and the properties that entities take from it, which a viewport may override.
#pragma once

#include "runtime/cad/database/tables/AcDbSymbolTable.h"
#include "runtime/cad/rx/AcCmColor.h"

#include <optional>
#include <vector>

namespace sheetwright {

class AcDbLayerTableRecord final : public AcDbSymbolTableRecord {
    RX_DECLARE_CLASS(AcDbLayerTableRecord);

public:
    struct ViewportOverrides {
        AcDbObjectId viewportId;
        std::optional<AcCmColor> color;
        std::optional<AcDb::LineWeight> lineWeight;
        std::optional<AcDbObjectId> linetypeId;
        std::optional<AcDbObjectId> plotStyleNameId;
        std::optional<AcCmTransparency> transparency;
    };

    bool isOff() const { return isOff_; }
    void setIsOff(bool off) { change(isOff_, off); }
    bool isFrozen() const { return isFrozen_; }
    void setIsFrozen(bool frozen) { change(isFrozen_, frozen); }
    bool isLocked() const { return isLocked_; }
    void setIsLocked(bool locked) { change(isLocked_, locked); }

    /// The layer of definition points never plots, whatever is set.
    bool isPlottable() const;
    void setIsPlottable(bool plottable) { change(isPlottable_, plottable); }

    // With the id of a viewport, each gives what holds there.
    AcCmColor color(AcDbObjectId viewportId = {}) const;
    AcDb::LineWeight lineWeight(AcDbObjectId viewportId = {}) const;
    AcDbObjectId linetypeObjectId(AcDbObjectId viewportId = {}) const;
    AcDbObjectId plotStyleNameId(AcDbObjectId viewportId = {}) const;
    AcCmTransparency transparency(AcDbObjectId viewportId = {}) const;

    // A layer has nothing to inherit from, so ByLayer and ByBlock become the default.
    void setColor(AcCmEntityColor color);
    void setLineWeight(AcDb::LineWeight weight);
    void setTransparency(AcCmTransparency transparency);
    void setLinetypeObjectId(AcDbObjectId linetypeId) { change(linetypeId_, linetypeId); }
    void setPlotStyleName(AcDbObjectId nameId) { change(plotStyleNameId_, nameId); }

    bool hasOverrides(AcDbObjectId viewportId) const { return findOverrides(viewportId) != nullptr; }

    /// The overrides of one viewport, to be filled in at once.
    ViewportOverrides& editOverrides(AcDbObjectId viewportId);

    /// Lets the copies of viewports show the layer as their originals do.
    void copyOverrides(const AcDbIdMapping& mapping);

private:
    const ViewportOverrides* findOverrides(AcDbObjectId viewportId) const;

    template <class T>
    T valueIn(AcDbObjectId viewportId, std::optional<T> ViewportOverrides::*overridden, T own) const;

    AcCmColor color_ = AcCmEntityColor::fromIndex(AcCmEntityColor::kACIforeground);
    AcCmTransparency transparency_ = AcCmTransparency::fromAlpha(AcCmTransparency::kOpaque);
    AcDb::LineWeight lineWeight_ = AcDb::kLnWtByLwDefault;
    AcDbObjectId linetypeId_;
    AcDbObjectId plotStyleNameId_;
    bool isOff_ = false;
    bool isFrozen_ = false;
    bool isLocked_ = false;
    bool isPlottable_ = true;
    std::vector<ViewportOverrides> overrides_;
};

} // namespace sheetwright

// The properties in force while an entity draws itself, and what ByLayer and ByBlock stand for in one view.
#pragma once

#include "runtime/cad/entities/strokes/DashLayout.h"
#include "runtime/cad/graphics/AcGiSubEntityTraits.h"
#include "runtime/cad/plot/draw/PenSet.h"

namespace sheetwright {
class AcDbEntity;
class AcDbViewport;
} // namespace sheetwright

namespace sheetwright::plot {

class Traits final : public AcGiSubEntityTraits {
public:
    /// The viewport is null unless the model is seen through one. The layers that `hidingViewport` freezes,
    /// be it that one or a sheet's own, do not show.
    Traits(const AcDbDatabase& database, PenSet& pens, const AcDbViewport* viewport,
           const AcDbViewport* hidingViewport);

    /// Takes the entity's properties; false when its layer does not show.
    bool takeFrom(const AcDbEntity& entity);
    bool isOnMarkerLayer() const { return layer_->holdsMarkers; }

    /// Hands the properties in force down to a block's entities. False for a block that is being drawn
    /// already.
    bool enterBlock(AcDbObjectId blockId);
    void leaveBlock() { blocks_.pop_back(); }
    bool isInBlock() const { return blocks_.size() > 1; }

    Pen pen() const { return pens_.penFor(look()); }
    std::uint32_t faceColor() const;

    /// The linetype in force where a unit measures so many points, unless it looks solid there.
    std::optional<DashPattern> dashPattern(double pointsPerUnit) const;
    /// Whether dashes have their size on the paper, whatever the viewport's scale and direction.
    bool measuresDashesOnPaper() const;
    bool takesLinetypeFromStyle() const { return pens_.styleLinetypeFor(look()) != nullptr; }

    /// Whether the drawing wants any area filled.
    bool fillsAreas() const;

    /// Changes whenever the fill type is set, which ends an area of several rings.
    unsigned fillNumber() const { return fillNumber_; }

    void setColor(std::uint16_t colorIndex) override { color_ = AcCmEntityColor::fromIndex(colorIndex); }
    void setTrueColor(const AcCmEntityColor& color) override { color_ = color; }
    void setLayer(AcDbObjectId layerId) override;
    void setLineType(AcDbObjectId linetypeId) override { linetypeId_ = linetypeId; }
    void setSelectionMarker(std::int64_t) override { ++fillNumber_; }
    void setFillType(AcGiFillType type) override;
    void setLineWeight(AcDb::LineWeight weight) override { lineWeight_ = weight; }
    void setLineTypeScale(double scale) override { linetypeScale_ = scale; }
    void setThickness(double thickness) override { thickness_ = thickness; }
    void setMaterial(AcDbObjectId materialId) override { materialId_ = materialId; }

    std::uint16_t color() const override { return color_.colorIndex(); }
    AcCmEntityColor trueColor() const override { return color_; }
    AcDbObjectId layerId() const override { return layer_->id; }
    AcDbObjectId lineTypeId() const override { return linetypeId_; }
    AcGiFillType fillType() const override { return fillType_; }
    AcDb::LineWeight lineWeight() const override { return lineWeight_; }
    double lineTypeScale() const override { return linetypeScale_; }
    double thickness() const override { return thickness_; }
    AcDbObjectId materialId() const override { return materialId_; }

private:
    struct Layer {
        AcDbObjectId id;
        Look look;
        bool showsBlocks = true; ///< Switching a layer off leaves the blocks on it alone.
        bool showsEntities = true;
        bool holdsMarkers = false;
    };

    struct Block {
        AcDbObjectId id;
        Look look;
        const Layer* layer = nullptr;
    };

    const Layer& layerWithId(AcDbObjectId layerId);
    Look look() const;

    const AcDbDatabase& database_;
    PenSet& pens_;
    const AcDbViewport* viewport_;
    const AcDbViewport* hidingViewport_;
    std::unordered_map<AcDbObjectId, Layer> layers_;
    std::vector<Block> blocks_; ///< The first is the space itself.

    const Layer* layer_ = nullptr;
    AcCmEntityColor color_;
    AcDbObjectId linetypeId_;
    AcDbObjectId plotStyleNameId_;
    AcDbObjectId materialId_;
    AcDb::LineWeight lineWeight_ = AcDb::kLnWtByLwDefault;
    std::uint8_t alpha_ = AcCmTransparency::kOpaque;
    AcGiFillType fillType_ = kAcGiFillNever;
    unsigned fillNumber_ = 0;
    double linetypeScale_ = 1;
    double thickness_ = 0;
};

} // namespace sheetwright::plot

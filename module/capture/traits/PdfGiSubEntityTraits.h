// Keeps one PDF graphics state in step with the colour, layer, linetype, line weight and transparency in
// force, after ByLayer, ByBlock and the plot style have had their say.
//
// Every setter compares first. Only a real change flushes the pending path, so that neighbours that look
// alike stay in one path element.
#pragma once

#include "module/capture/draw/ModuleClass.h"
#include "module/capture/traits/BlockTraits.h"
#include "module/capture/traits/LayerCache.h"
#include "module/platform/holders/AcDbSymbolTablePtr.h"
#include "runtime/cad/database/tables/AcDbLinetypeTableRecord.h"
#include "runtime/cad/geometry/AcGeVector3d.h"
#include "runtime/cad/graphics/AcGiSubEntityTraits.h"
#include "runtime/folium/api/GraphicsState.h"

#include <span>
#include <unordered_map>
#include <vector>

namespace sheetwright {

class AcDbEntity;
class PdfGiContext;
struct PlotStyleEntry;

using LinetypeHolder = AcDbSymbolTableRecordPtr<AcDbLinetypeTableRecord>;

class PdfGiSubEntityTraits final : public ModuleClass<PdfGiSubEntityTraits, AcGiDrawableTraits> {
public:
    static constexpr std::u16string_view kClassName = u"PdfGiSubEntityTraits";

    explicit PdfGiSubEntityTraits(PdfGiContext& context);

    /// What every element gets. Whoever changes it directly flushes first, and puts it back.
    folium::GraphicsState graphicsState;

    /// While this is set, `setLineWeight` leaves the width alone.
    bool lineweightLocked = false;

    // The host's interface.
    void setColor(std::uint16_t colorIndex) override { setTrueColor(AcCmEntityColor::fromIndex(colorIndex)); }
    void setTrueColor(const AcCmEntityColor& color) override;
    void setLayer(AcDbObjectId layerId) override;
    void setLineType(AcDbObjectId linetypeId) override;
    void setSelectionMarker(std::int64_t marker) override;
    void setFillType(AcGiFillType type) override;
    void setLineWeight(AcDb::LineWeight weight) override;
    void setLineTypeScale(double scale) override;
    void setThickness(double thickness) override;
    void setMaterial(AcDbObjectId materialId) override { materialId_ = materialId; }

    std::uint16_t color() const override { return trueColor_.colorIndex(); }
    AcCmEntityColor trueColor() const override { return trueColor_; }
    AcDbObjectId layerId() const override { return layerId_; }
    AcDbObjectId lineTypeId() const override { return linetypeId_; }
    AcGiFillType fillType() const override { return fillType_; }
    AcDb::LineWeight lineWeight() const override { return lineWeight_; }
    double lineTypeScale() const override { return lineTypeScale_; }
    double thickness() const override { return thickness_; }
    AcDbObjectId materialId() const override { return materialId_; }

    // Pages and passes.

    /// Begins or ends a pass: forgets the last entity and whatever was read from layers and plot styles.
    void resetForEntity();
    void setUseEntityTransparency(bool use) { useEntityTransparency_ = use; }
    bool useEntityTransparency() const { return useEntityTransparency_; }

    /// A plotter that merges lines is imitated by never painting quite opaquely.
    void setOpacityUncapped(bool uncapped) { opacityCapped_ = !uncapped; }
    bool isOpacityCapped() const { return opacityCapped_; }

    // Entities and blocks.

    /// Takes on the entity's properties. False, and nothing changes, when its layer is not drawn.
    bool setupTraitsForEntity(const AcDbEntity& entity);
    void pushBlockTraits(const AcDbEntity& reference, AcDbObjectId blockId);
    void popBlockTraits() { blockTraits_.pop_back(); }

    /// Outermost first. The first stands for the space being drawn.
    std::span<const BlockTraits> blockTraits() const { return blockTraits_; }
    const ResolvedLayer& currentLayer() { return layers_[layerId_]; }

    /// From 0, clear, to 255, opaque.
    std::uint8_t resolveEntityTransparency(const AcDbEntity& entity);

    const AcGeVector3d& normal() const { return normal_; }
    void setThicknessAndNormal(double thickness, const AcGeVector3d& normal) {
        setThickness(thickness);
        normal_ = normal;
    }

    // Colour.

    /// The true colour in force, before the plot style has changed it.
    AcCmEntityColor effectiveColor() const { return effectiveColor_; }

    /// Null when no plot style applies.
    const PlotStyleEntry* plotStylePen() const { return plotStylePen_; }
    bool plotStylePenSetsLinetype() const;

    /// 0xRRGGBB as it has to be written where transparency is forbidden: blended onto white.
    std::uint32_t flattened(std::uint32_t rgb) const;

    // Linetypes.

    const LinetypeHolder& currentLinetype() const { return currentLinetype_; }
    const LinetypeHolder& continuousLinetype() const { return continuousLinetype_; }

    /// Builds the line pattern anew, with a phase of 0. An empty holder changes nothing.
    void setCurrentLinetype(const LinetypeHolder& linetype);

    /// The factor from a linetype's lengths to model units.
    double effectiveLinetypeScale() const { return effectiveLinetypeScale_; }

    /// Makes the line pattern follow a change of the context's scale.
    void rescaleLinetype();

    const folium::LinePattern& linePattern() const { return graphicsState.linePattern; }
    void setLinePatternPhase(folium::Fixed phase);

private:
    static void flush();

    const ResolvedLook& blockLook() const { return blockTraits_.back().look; }
    AcDbObjectId inheritedLayer(AcDbObjectId layerId) const;
    AcCmEntityColor resolveColor(AcCmEntityColor color);
    AcDb::LineWeight resolveLineWeight(AcDb::LineWeight weight);
    AcDbObjectId resolveLinetype(AcDbObjectId linetypeId);
    AcDbObjectId resolvePlotStyleName(const AcDbEntity& entity);
    std::uint8_t resolveAlpha(AcCmTransparency transparency, AcDbObjectId layerId);

    /// The colour spaces of the colours that entities are drawn in, looked up once.
    struct DeviceSpaces {
        const folium::ColorSpace* gray = nullptr;
        const folium::ColorSpace* rgb = nullptr;
    };
    const DeviceSpaces& deviceSpaces();

    void setNamedPlotStyle(AcDbObjectId nameId);
    void setPen(const PlotStyleEntry* pen);
    void emitColor();
    void applyAlpha(std::uint8_t alpha);
    void updateLineWidth();
    double lineWeightInMillimetres();
    void updateLinetype();
    void updateLinePattern();
    void resetGraphicsState();

    PdfGiContext& context_;
    AcDbObjectId layerZero_;
    LayerCache layers_;
    std::vector<BlockTraits> blockTraits_;

    // As last given, but for the colour and the layer, which are resolved.
    AcCmEntityColor trueColor_{AcCmEntityColor::kByBlock};
    AcDbObjectId layerId_;
    AcDbObjectId linetypeId_;
    AcDbObjectId materialId_;
    AcDb::LineWeight lineWeight_ = AcDb::kLnWtByLayer;
    AcGiFillType fillType_ = kAcGiFillNever;
    double lineTypeScale_ = 1;
    double thickness_ = 0;
    AcGeVector3d normal_ = AcGeVector3d::kZAxis;
    std::int64_t selectionMarker_ = 0;

    AcCmEntityColor effectiveColor_;
    DeviceSpaces deviceSpaces_;
    const PlotStyleEntry* plotStylePen_ = nullptr;
    std::unordered_map<AcDbObjectId, const PlotStyleEntry*> namedPlotStyles_;

    bool useEntityTransparency_ = false;
    bool opacityCapped_ = false;
    double opacity_ = 1;

    double effectiveLinetypeScale_ = 1;
    LinetypeHolder continuousLinetype_;
    LinetypeHolder plotStyleLinetype_;
    LinetypeHolder currentLinetype_;
};

/// Null outside a conversion.
inline PdfGiSubEntityTraits* CurrentPdfGiSubEntityTraits = nullptr;

} // namespace sheetwright

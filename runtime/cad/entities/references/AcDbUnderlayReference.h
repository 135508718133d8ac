// Underlays: a page of a PDF, DWF or DGN file shown in the drawing, and the definitions that name the files.
#pragma once

#include "runtime/cad/entities/PlanarEntity.h"
#include "runtime/cad/geometry/AcGeScale3d.h"
#include "runtime/engines/images/PdfPage.h"
#include "runtime/engines/images/PixelAdjustments.h"

#include <string>

namespace sheetwright {

class AcDbUnderlayDefinition : public AcDbObject {
    RX_DECLARE_CLASS(AcDbUnderlayDefinition);

public:
    AcDbUnderlayDefinition() = default;
    AcDbUnderlayDefinition(std::u16string fileName, std::u16string itemName)
        : fileName_(std::move(fileName)), itemName_(std::move(itemName)) {}

    /// As the drawing has it.
    const std::u16string& getSourceFileName() const { return fileName_; }
    /// The sheet within the file; for PDF, the page's number from 1.
    const std::u16string& getItemName() const { return itemName_; }
    /// Where the file is found.
    std::optional<std::u16string> getActiveFileName() const;

    /// In the units of a reference whose scale is 1. The host reads only PDF files.
    virtual std::optional<AcGeVector2d> pageSize() const { return std::nullopt; }

    /// Only the first reason is told.
    void warnNotDrawn(std::string_view reason) const;

private:
    std::u16string fileName_;
    std::u16string itemName_;
    mutable bool hasWarned_ = false;
};

class AcDbPdfDefinition : public AcDbUnderlayDefinition {
    RX_DECLARE_CLASS(AcDbPdfDefinition);

public:
    using AcDbUnderlayDefinition::AcDbUnderlayDefinition;

    /// From 0; -1 when the item's name is no number.
    int pageIndex() const;
    /// Throws `images::ImageError` when the file is not found.
    images::PdfPage page() const;

    /// One unit for each inch. Nothing, with a warning, when the page cannot be read.
    std::optional<AcGeVector2d> pageSize() const override;

private:
    mutable bool isMeasured_ = false;
    mutable std::optional<AcGeVector2d> pageSize_;
};

struct AcUnderlayLayer {
    enum State { kOff, kOn };

    std::u16string name;
    State state = kOn;
};

class AcDbUnderlayReference : public PlanarEntity {
    RX_DECLARE_CLASS(AcDbUnderlayReference);

public:
    struct Definition {
        AcGePoint3d position;
        AcGeScale3d scale;
        double rotation = 0;
        bool isOn = true;
        bool isMonochrome = false;
        bool isClipped = false;
        bool isClipInverted = false;
        std::uint8_t contrast = 100;
        std::uint8_t fade = 0;
        std::vector<AcGePoint2d>
            clipBoundary; ///< On the page: a polygon, or two opposite corners of a rectangle.
        std::vector<AcUnderlayLayer> layers;
    };

    AcDbUnderlayReference() = default;
    explicit AcDbUnderlayReference(Definition definition) : definition_(std::move(definition)) {}

    AcDbObjectId definitionId() const { return definitionId_; }
    void setDefinitionId(AcDbObjectId id) { change(definitionId_, id); }
    const AcGePoint3d& position() const { return definition_.position; }
    double rotation() const { return definition_.rotation; }
    /// From the page to the coordinates of the reference's block.
    AcGeMatrix3d transform() const;

    bool isOn() const { return definition_.isOn; }
    bool isMonochrome() const { return definition_.isMonochrome; }
    /// An underlay's full contrast is an image's normal one.
    images::PixelAdjustments adjustments() const {
        return {.contrast = definition_.contrast / 2, .fade = definition_.fade};
    }
    bool isClipped() const { return definition_.isClipped; }
    bool isClipInverted() const { return definition_.isClipInverted; }
    const std::vector<AcGePoint2d>& clipBoundary() const { return definition_.clipBoundary; }
    /// Of two layers with one name, the later counts.
    images::LayerStates layerStates() const;

    /// In the coordinates of the block, ending with the first point. The clip's outline is empty unless the
    /// underlay is clipped.
    std::vector<AcGePoint3d> clipOutline() const;
    std::vector<AcGePoint3d> pageOutline(const AcGeVector2d& pageSize) const;

    bool worldDraw(AcGiWorldDraw& draw) const override;
    std::optional<AcDbExtents> geomExtents() const override;

private:
    std::vector<AcGePoint3d> inModel(std::vector<AcGePoint2d> boundary) const;

    Definition definition_;
    AcDbObjectId definitionId_;
};

class AcDbPdfReference : public AcDbUnderlayReference {
    RX_DECLARE_CLASS(AcDbPdfReference);

public:
    using AcDbUnderlayReference::AcDbUnderlayReference;

    bool isFramePlotted() const;
};

class AcDbDwfReference : public AcDbUnderlayReference {
    RX_DECLARE_CLASS(AcDbDwfReference);

public:
    using AcDbUnderlayReference::AcDbUnderlayReference;
};

class AcDbDgnReference : public AcDbUnderlayReference {
    RX_DECLARE_CLASS(AcDbDgnReference);

public:
    using AcDbUnderlayReference::AcDbUnderlayReference;
};

} // namespace sheetwright

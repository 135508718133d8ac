// Underlays: a page of a PDF, DWF or DGN file shown in the drawing, and the definitions that name the files.
#pragma once

#include "runtime/cad/entities/PlanarEntity.h"
#include "runtime/cad/geometry/AcGeScale3d.h"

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

private:
    std::u16string fileName_;
    std::u16string itemName_;
};

class AcDbPdfDefinition : public AcDbUnderlayDefinition {
    RX_DECLARE_CLASS(AcDbPdfDefinition);

public:
    using AcDbUnderlayDefinition::AcDbUnderlayDefinition;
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
    void setRotation(double rotation) { change(definition_.rotation, rotation); }
    /// From the page to the coordinates of the reference's block.
    AcGeMatrix3d transform() const;

    bool isOn() const { return definition_.isOn; }
    bool isMonochrome() const { return definition_.isMonochrome; }
    std::uint8_t contrast() const { return definition_.contrast; }
    std::uint8_t fade() const { return definition_.fade; }
    bool isClipped() const { return definition_.isClipped; }
    void setIsClipped(bool clipped) { change(definition_.isClipped, clipped); }
    bool isClipInverted() const { return definition_.isClipInverted; }
    const std::vector<AcGePoint2d>& clipBoundary() const { return definition_.clipBoundary; }
    std::size_t underlayLayerCount() const { return definition_.layers.size(); }
    const AcUnderlayLayer& getUnderlayLayer(std::size_t index) const { return definition_.layers[index]; }

    bool worldDraw(AcGiWorldDraw& draw) const override;
    /// Known only while it is clipped: the size of the page is in the file.
    std::optional<AcDbExtents> geomExtents() const override;

private:
    std::vector<AcGePoint3d> clipOutline() const;

    Definition definition_;
    AcDbObjectId definitionId_;
};

class AcDbPdfReference : public AcDbUnderlayReference {
    RX_DECLARE_CLASS(AcDbPdfReference);

public:
    using AcDbUnderlayReference::AcDbUnderlayReference;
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

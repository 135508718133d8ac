// The properties in force for the primitives that follow. They hold the entity's own when it starts to
// draw; it changes them for parts that look different.
#pragma once

#include "runtime/cad/rx/AcCmColor.h"
#include "runtime/cad/rx/AcDbEnums.h"
#include "runtime/cad/rx/AcDbObjectId.h"
#include "runtime/cad/rx/AcRxObject.h"

#include <cstdint>

namespace sheetwright {

/// Whether polygons, circles, closed arcs and the faces of shells are filled or outlined.
enum AcGiFillType { kAcGiFillAlways = 1, kAcGiFillNever = 2 };

class AcGiSubEntityTraits : public AcRxObject {
    RX_DECLARE_CLASS(AcGiSubEntityTraits);

public:
    virtual void setColor(std::uint16_t colorIndex) = 0;
    virtual void setTrueColor(const AcCmEntityColor& color) = 0;
    virtual void setLayer(AcDbObjectId layerId) = 0;
    virtual void setLineType(AcDbObjectId linetypeId) = 0;
    virtual void setSelectionMarker(std::int64_t marker) = 0;
    virtual void setFillType(AcGiFillType type) = 0;
    virtual void setLineWeight(AcDb::LineWeight weight) = 0;
    virtual void setLineTypeScale(double scale) = 0;
    virtual void setThickness(double thickness) = 0;
    virtual void setMaterial(AcDbObjectId materialId) = 0;

    virtual std::uint16_t color() const = 0;
    virtual AcCmEntityColor trueColor() const = 0;
    virtual AcDbObjectId layerId() const = 0;
    virtual AcDbObjectId lineTypeId() const = 0;
    virtual AcGiFillType fillType() const = 0;
    virtual AcDb::LineWeight lineWeight() const = 0;
    virtual double lineTypeScale() const = 0;
    virtual double thickness() const = 0;
    virtual AcDbObjectId materialId() const = 0;
};

/// The traits of a whole drawable, as opposed to those of one of its parts.
class AcGiDrawableTraits : public AcGiSubEntityTraits {
    RX_DECLARE_CLASS(AcGiDrawableTraits);
};

/// Sets the fill type until the scope ends.
class [[nodiscard]] FillTypeScope {
public:
    FillTypeScope(AcGiSubEntityTraits& traits, AcGiFillType type)
        : traits_(traits), previous_(traits.fillType()) {
        traits.setFillType(type);
    }
    FillTypeScope(const FillTypeScope&) = delete;
    FillTypeScope& operator=(const FillTypeScope&) = delete;
    ~FillTypeScope() { traits_.setFillType(previous_); }

private:
    AcGiSubEntityTraits& traits_;
    AcGiFillType previous_;
};

} // namespace sheetwright

// A symbol out of a file of shapes.
#pragma once

#include "runtime/cad/database/AcDbEntity.h"
#include "runtime/cad/typeset/SingleLineText.h"

#include <functional>
#include <span>

namespace sheetwright {

// Holds a shape as a number within the file that its text style names, placed by the same
// lettering values that a line of text uses. The setters go through change() and lay nothing out;
// the strokes are traced again at each drawing or measuring. Size is the lettering's height.
class AcDbShape : public AcDbEntity {
    RX_DECLARE_CLASS(AcDbShape);

public:
    /// The text style that names the file; null when no file at hand has the shape.
    AcDbObjectId styleId() const { return styleId_; }
    void setStyleId(AcDbObjectId styleId) { change(styleId_, styleId); }
    std::uint16_t shapeNumber() const { return shapeNumber_; }
    void setShapeNumber(std::uint16_t number) { change(shapeNumber_, number); }

    const AcGePoint3d& position() const { return lettering_.position; }
    void setPosition(const AcGePoint3d& position) { change(lettering_.position, position); }
    const AcGeVector3d& normal() const { return lettering_.normal; }
    // Stored at unit length, since the thickness is multiplied by this vector to give the
    // extrusion.
    void setNormal(const AcGeVector3d& normal) { change(lettering_.normal, normal.normal()); }
    double rotation() const { return lettering_.rotation; }
    void setRotation(double rotation) { change(lettering_.rotation, rotation); }
    double size() const { return lettering_.height; }
    void setSize(double size) { change(lettering_.height, size); }

    /// Negative for a shape that is drawn backwards.
    double widthFactor() const { return lettering_.widthFactor; }
    void setWidthFactor(double factor) { change(lettering_.widthFactor, factor); }
    double oblique() const { return lettering_.oblique; }
    void setOblique(double angle) { change(lettering_.oblique, angle); }
    double thickness() const { return thickness_; }
    // A distance along the normal; a negative one extrudes the other way.
    void setThickness(double thickness) { change(thickness_, thickness); }

    bool worldDraw(AcGiWorldDraw& draw) const override;
    std::optional<AcDbExtents> geomExtents() const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;
    ResbufChain dxfGroups() const override;

private:
    // Drawing and measuring share this, so they see the same glyph in the same place and differ in
    // the deviation they ask for. The callback may run several times, once for a stroke.
    void trace(double deviation, std::function<void(std::span<const AcGePoint3d>)> stroke) const;

    typeset::Lettering lettering_;
    AcDbObjectId styleId_;
    double thickness_ = 0;
    std::uint16_t shapeNumber_ = 0;
};

} // namespace sheetwright

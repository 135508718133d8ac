// A single line of text.
#pragma once

#include "runtime/cad/database/AcDbEntity.h"
#include "runtime/cad/typeset/SingleLineText.h"

namespace sheetwright {

// Keeps the string, style, lettering and alignment as they were set, and derives the placed text
// from them on demand. The setters write the raw values through change(), while position, height,
// width factor and rotation are read back after alignment. Drawing and measuring share one layout
// path, which subclasses redirect by overriding layOut().
class AcDbText : public AcDbEntity {
    RX_DECLARE_CLASS(AcDbText);

public:
    AcDbText() = default;
    AcDbText(const AcGePoint3d& position, std::u16string_view string, AcDbObjectId styleId, double height,
             double rotation);

    const typeset::SingleLineText& data() const { return text_; }
    void setData(typeset::SingleLineText text) { change(text_, std::move(text)); }

    const std::u16string& textString() const { return text_.string; }
    void setTextString(std::u16string_view string) { change(text_.string, std::u16string(string)); }
    AcDbObjectId textStyle() const { return text_.styleId; }
    // Does not fetch the new style's width factor or slant; those stay as the constructor or the
    // setters left them.
    void setTextStyle(AcDbObjectId styleId) { change(text_.styleId, styleId); }

    // These four are what the alignment makes of the values that were set.
    AcGePoint3d position() const { return typeset::alignedLettering(text_).position; }
    double height() const { return typeset::alignedLettering(text_).height; }
    double widthFactor() const { return typeset::alignedLettering(text_).widthFactor; }
    double rotation() const { return typeset::alignedLettering(text_).rotation; }
    // Stores the raw value. Since position() returns the aligned one, reading back may give
    // another point.
    void setPosition(const AcGePoint3d& position) { change(text_.lettering.position, position); }
    void setHeight(double height) { change(text_.lettering.height, height); }
    void setWidthFactor(double factor) { change(text_.lettering.widthFactor, factor); }
    void setRotation(double rotation) { change(text_.lettering.rotation, rotation); }

    const AcGeVector3d& normal() const { return text_.lettering.normal; }
    // Kept at unit length, because the extrusion is this vector times the thickness.
    void setNormal(const AcGeVector3d& normal) { change(text_.lettering.normal, normal.normal()); }
    double oblique() const { return text_.lettering.oblique; }
    void setOblique(double angle) { change(text_.lettering.oblique, angle); }
    double thickness() const { return thickness_; }
    void setThickness(double thickness) { change(thickness_, thickness); }

    bool isMirroredInX() const { return text_.lettering.mirroredInX; }
    void mirrorInX(bool mirrored) { change(text_.lettering.mirroredInX, mirrored); }
    bool isMirroredInY() const { return text_.lettering.mirroredInY; }
    void mirrorInY(bool mirrored) { change(text_.lettering.mirroredInY, mirrored); }

    AcDb::TextHorzMode horizontalMode() const { return text_.horizontalMode; }
    // Changes neither the stored position nor the alignment point; the effect shows when the
    // lettering is next aligned.
    void setHorizontalMode(AcDb::TextHorzMode mode) { change(text_.horizontalMode, mode); }
    AcDb::TextVertMode verticalMode() const { return text_.verticalMode; }
    void setVerticalMode(AcDb::TextVertMode mode) { change(text_.verticalMode, mode); }
    const AcGePoint3d& alignmentPoint() const { return text_.alignmentPoint; }
    // Stored apart from the lettering's position, so transformBy() has to move both.
    void setAlignmentPoint(const AcGePoint3d& point) { change(text_.alignmentPoint, point); }

    bool worldDraw(AcGiWorldDraw& draw) const override;
    std::optional<AcDbExtents> geomExtents() const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;
    ResbufChain dxfGroups() const override;
    // The work lays out the single line directly and does not call layOut(). A subclass that
    // overrides layOut() must therefore override this too, or the loop would show the plain line
    // in place of its own layout.
    AheadWork workAhead(AheadUse use) const override;

    /// What the entity shows, which may be nothing.
    virtual typeset::TypesetText layOut() const;

private:
    /// With the layout that a loop made ahead, if it did.
    template <class Use>
    auto usingLayout(Use use, const typeset::TypesetText* made) const;
    // Runs on a worker as well as in geomExtents(), so it must do no more than read the entity.
    std::optional<AcDbExtents> extentsOf(const typeset::TypesetText& text) const;

    typeset::SingleLineText text_;
    // Signed distance along the normal. transformBy() recomputes it from the transformed
    // extrusion.
    double thickness_ = 0;
};

} // namespace sheetwright

// Paragraphs of text with inline formatting.
#pragma once

#include "runtime/cad/database/AcDbEntity.h"
#include "runtime/cad/graphics/AcGiTextStyle.h"
#include "runtime/cad/typeset/mtext/MultilineText.h"

namespace sheetwright {

/// A run of characters in one font, size and colour, as the layout placed it.
struct AcDbMTextFragment {
    AcGePoint3d location; ///< the left end of its baseline
    AcGeVector3d normal;
    AcGeVector3d direction;
    std::u16string text; ///< raw, with all codes resolved
    AcGiTextStyle style; ///< font, height of the capitals, width factor, slant, tracking and lines
    AcGeVector2d extents;
    AcCmEntityColor color;
};

class AcDbMText : public AcDbEntity {
    RX_DECLARE_CLASS(AcDbMText);

public:
    using AttachmentPoint = typeset::Attachment;
    using FlowDirection = typeset::FlowDirection;

    AcDbMText() = default;
    explicit AcDbMText(typeset::MultilineText text) : text_(std::move(text)) {}

    const typeset::MultilineText& data() const { return text_; }
    void setData(typeset::MultilineText text) { change(text_, std::move(text)); }

    const std::u16string& contents() const { return text_.contents; }
    void setContents(std::u16string_view contents) { change(text_.contents, std::u16string(contents)); }
    AcDbObjectId textStyle() const { return text_.styleId; }
    void setTextStyle(AcDbObjectId styleId) { change(text_.styleId, styleId); }
    double textHeight() const { return text_.height; }
    void setTextHeight(double height) { change(text_.height, height); }

    const AcGePoint3d& location() const { return text_.location; }
    void setLocation(const AcGePoint3d& location) { change(text_.location, location); }
    AttachmentPoint attachment() const { return text_.attachment; }
    void setAttachment(AttachmentPoint attachment) { change(text_.attachment, attachment); }
    FlowDirection flowDirection() const { return text_.flow; }

    const AcGeVector3d& direction() const { return text_.direction; }
    void setDirection(const AcGeVector3d& direction) { change(text_.direction, direction.normal()); }

    /// The rotation is measured in the plane of the normal, and stays when that changes.
    const AcGeVector3d& normal() const { return text_.normal; }
    void setNormal(const AcGeVector3d& normal);
    double rotation() const;
    void setRotation(double rotation);

    /// In reading order. A change of colour always starts a new one.
    std::vector<AcDbMTextFragment> explodeFragments() const;

    bool worldDraw(AcGiWorldDraw& draw) const override;
    std::optional<AcDbExtents> geomExtents() const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& transform) override;
    ResbufChain dxfGroups() const override;

private:
    typeset::MultilineText text_;
};

} // namespace sheetwright

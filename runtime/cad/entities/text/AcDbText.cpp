#include "runtime/cad/entities/text/AcDbText.h"

#include "runtime/cad/database/tables/AcDbTextStyleTableRecord.h"
#include "runtime/cad/entities/PlanarEntity.h"
#include "runtime/cad/graphics/AcGiWorldDraw.h"
#include "runtime/cad/typeset/LayoutMemo.h"
#include "runtime/cad/typeset/TypesetText.h"

namespace sheetwright {

RX_DEFINE_CLASS(AcDbText, AcDbEntity, u"TEXT");

AcDbText::AcDbText(const AcGePoint3d& position, std::u16string_view string, AcDbObjectId styleId,
                   double height, double rotation)
    : text_{.string = std::u16string(string),
            .styleId = styleId,
            .lettering{.position = position, .rotation = rotation, .height = height}} {
    if (const auto* style = objectOf<AcDbTextStyleTableRecord>(styleId)) {
        text_.lettering.widthFactor = style->xScale();
        text_.lettering.oblique = style->obliquingAngle();
    }
}

typeset::TypesetText AcDbText::layOut() const {
    return typeset::layOut(text_, text_.string);
}

template <class Use>
auto AcDbText::usingLayout(Use use) const {
    if (typeset::LayoutMemo* memo = typeset::LayoutMemo::of(this))
        return use(memo->layout([&] { return layOut(); }));
    return use(layOut());
}

bool AcDbText::worldDraw(AcGiWorldDraw& draw) const {
    usingLayout([&](const typeset::TypesetText& text) { text.draw(draw); });
    return true;
}

std::optional<AcDbExtents> AcDbText::geomExtents() const {
    std::optional<AcDbExtents> extents =
        usingLayout([](const typeset::TypesetText& text) { return text.extents(); });
    if (extents)
        extents->expandBy(normal() * thickness_);
    return extents;
}

Acad::ErrorStatus AcDbText::transformBy(const AcGeMatrix3d& transform) {
    willChange();
    const AcGeVector3d extrusion = normal() * thickness_;
    if (!text_.lettering.transformBy(transform))
        return Acad::eCannotScaleNonUniformly;
    text_.alignmentPoint = transform * text_.alignmentPoint;
    thickness_ = (transform * extrusion).dotProduct(normal());
    return Acad::eOk;
}

ResbufChain AcDbText::dxfGroups() const {
    return planeGroups(normal(), thickness_);
}

} // namespace sheetwright

#include "runtime/cad/entities/proxy/AcDbProxyEntity.h"

#include "runtime/cad/graphics/AcGiWorldDraw.h"
#include "runtime/system/Diagnostics.h"

namespace sheetwright {

RX_DEFINE_CLASS(AcDbProxyEntity, AcDbEntity, u"ACAD_PROXY_ENTITY");
RX_DEFINE_CLASS(AcDbModelerGeometry, AcDbEntity, u"3DSOLID");
RX_DEFINE_CLASS(AcDbSection, AcDbEntity, u"SECTIONOBJECT");

bool AcDbProxyEntity::worldDraw(AcGiWorldDraw& draw) const {
    for (const Figure& figure : figures_) {
        const ModelTransformScope placed(draw.geometry(), figure.transform);
        for (const auto& part : figure.parts)
            draw.geometry().draw(*part);
    }
    return true;
}

std::optional<AcDbExtents> AcDbProxyEntity::geomExtents() const {
    AcDbExtents whole;
    for (const Figure& figure : figures_) {
        AcDbExtents box;
        // A part without extents adds an empty box in place of a missing one.
        for (const auto& part : figure.parts)
            box.addExt(part->geomExtents().value_or(AcDbExtents()));
        // Parts lie in their figure's coordinates, so each figure's box is transformed before it
        // joins the whole.
        box.transformBy(figure.transform);
        whole.addExt(box);
    }
    return ifValid(whole);
}

bool AcDbModelerGeometry::worldDraw(AcGiWorldDraw&) const {
    warn("3-D solid, region or surface not drawn");
    return true;
}

bool AcDbSection::worldDraw(AcGiWorldDraw& draw) const {
    draw.geometry().polyline(vertices_, &normal());
    return true;
}

} // namespace sheetwright

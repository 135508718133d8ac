#include "runtime/cad/entities/references/AcDbUnderlayReference.h"

#include "runtime/cad/entities/references/Outline.h"
#include "runtime/cad/graphics/AcGiWorldDraw.h"
#include "runtime/system/Diagnostics.h"

namespace sheetwright {

RX_DEFINE_CLASS(AcDbUnderlayDefinition, AcDbObject, u"");
RX_DEFINE_CLASS(AcDbPdfDefinition, AcDbUnderlayDefinition, u"PDFDEFINITION");
RX_DEFINE_CLASS(AcDbUnderlayReference, AcDbEntity, u"");
RX_DEFINE_CLASS(AcDbPdfReference, AcDbUnderlayReference, u"PDFUNDERLAY");
RX_DEFINE_CLASS(AcDbDwfReference, AcDbUnderlayReference, u"DWFUNDERLAY");
RX_DEFINE_CLASS(AcDbDgnReference, AcDbUnderlayReference, u"DGNUNDERLAY");

AcGeMatrix3d AcDbUnderlayReference::transform() const {
    return placement(definition_.position, definition_.rotation, definition_.scale);
}

std::vector<AcGePoint3d> AcDbUnderlayReference::clipOutline() const {
    std::vector<AcGePoint3d> outline;
    if (!isClipped() || clipBoundary().size() < 2)
        return outline;
    const AcGeMatrix3d toModel = transform();
    for (const AcGePoint2d& point : closedOutline(clipBoundary()))
        outline.push_back(toModel * AcGePoint3d(point));
    return outline;
}

// The host reads none of these files, so all it can show is where the underlay is.
bool AcDbUnderlayReference::worldDraw(AcGiWorldDraw& draw) const {
    if (isOn())
        warn("underlay not drawn");
    if (const std::vector<AcGePoint3d> outline = clipOutline(); !outline.empty())
        draw.geometry().polyline(outline, &normal());
    return true;
}

std::optional<AcDbExtents> AcDbUnderlayReference::geomExtents() const {
    return isClipInverted() ? std::nullopt : ifValid(boxAround(clipOutline()));
}

} // namespace sheetwright

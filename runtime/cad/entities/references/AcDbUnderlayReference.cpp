/*
 * Finds where an underlay lies without drawing its content. Definitions locate the file and, for
 * PDF, measure the page once; references carry page coordinates into the block with a single
 * transform. Drawing gives a warning and the clip outline, and extents ask the definition for a
 * page size only when the clip does not settle them.
 */
#include "runtime/cad/entities/references/AcDbUnderlayReference.h"

#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/AcDbHostApplicationServices.h"
#include "runtime/cad/entities/references/Outline.h"
#include "runtime/cad/graphics/AcGiWorldDraw.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/Text.h"

#include <charconv>

namespace sheetwright {

RX_DEFINE_CLASS(AcDbUnderlayDefinition, AcDbObject, u"");
RX_DEFINE_CLASS(AcDbPdfDefinition, AcDbUnderlayDefinition, u"PDFDEFINITION");
RX_DEFINE_CLASS(AcDbUnderlayReference, AcDbEntity, u"");
RX_DEFINE_CLASS(AcDbPdfReference, AcDbUnderlayReference, u"PDFUNDERLAY");
RX_DEFINE_CLASS(AcDbDwfReference, AcDbUnderlayReference, u"DWFUNDERLAY");
RX_DEFINE_CLASS(AcDbDgnReference, AcDbUnderlayReference, u"DGNUNDERLAY");

std::optional<std::u16string> AcDbUnderlayDefinition::getActiveFileName() const {
    return acdbHostApplicationServices()->findFile(fileName_, AcDbHostApplicationServices::kEmbeddedImageFile,
                                                   database());
}

void AcDbUnderlayDefinition::warnNotDrawn(std::string_view reason) const {
    if (!std::exchange(hasWarned_, true))
        warnOnce("underlay \"" + toUtf8(fileName_) + "\" not drawn: " + std::string(reason));
}

int AcDbPdfDefinition::pageIndex() const {
    const std::string name = toUtf8(getItemName());
    int number = 0;
    // On text without a leading number, or one too large for an int, `number` stays 0 and the
    // result is -1. "3" gives 2, and so does "3a", because parsing stops at the first other
    // character. Negative numbers are raised to 0 and give -1 too.
    std::from_chars(name.data(), name.data() + name.size(), number);
    return std::max(number, 0) - 1;
}

images::PdfPage AcDbPdfDefinition::page() const {
    const std::optional<std::u16string> path = getActiveFileName();
    if (!path)
        throw images::ImageError(acdbHostApplicationServices()->whyNotFound(getSourceFileName(), database()));
    return {*path, pageIndex()};
}

std::optional<AcGeVector2d> AcDbPdfDefinition::pageSize() const {
    // Set before the attempt, so that a page that cannot be read is tried once and afterwards
    // reported as having no size.
    if (std::exchange(isMeasured_, true))
        return pageSize_;
    try {
        // `page` throws when the file is missing, so the call has to stand inside the `try` for
        // that to end as a warning.
        const images::PageSize size = images::sizeInInches(page());
        pageSize_ = {size.width, size.height};
    } catch (const images::ImageError& error) {
        warnNotDrawn(error.what());
    }
    return pageSize_;
}

AcGeMatrix3d AcDbUnderlayReference::transform() const {
    return placement(definition_.position, definition_.rotation, definition_.scale);
}

images::LayerStates AcDbUnderlayReference::layerStates() const {
    images::LayerStates states;
    for (const AcUnderlayLayer& layer : definition_.layers)
        states[layer.name] = layer.state == AcUnderlayLayer::kOn;
    return states;
}

std::vector<AcGePoint3d> AcDbUnderlayReference::clipOutline() const {
    // A single point encloses nothing, so it counts as no clip. Callers tell by the empty result.
    return isClipped() && clipBoundary().size() >= 2 ? inModel(clipBoundary()) : std::vector<AcGePoint3d>();
}

std::vector<AcGePoint3d> AcDbUnderlayReference::pageOutline(const AcGeVector2d& pageSize) const {
    // The page has its lower left corner at (0, 0). One of 8.5 by 11 gives that corner and the
    // opposite one, (8.5, 11), which `inModel` completes.
    return inModel({{0, 0}, {pageSize.x, pageSize.y}});
}

std::vector<AcGePoint3d> AcDbUnderlayReference::inModel(std::vector<AcGePoint2d> boundary) const {
    std::vector<AcGePoint3d> outline;
    const AcGeMatrix3d toModel = transform();
    // The outline is closed on the page, before the transform. Two corners completed afterwards
    // would give a rectangle along the block's axes and lose the underlay's rotation.
    for (const AcGePoint2d& point : closedOutline(std::move(boundary)))
        outline.push_back(toModel * AcGePoint3d(point));
    return outline;
}

// No primitive takes a page, so all that can be shown this way is where the underlay is.
bool AcDbUnderlayReference::worldDraw(AcGiWorldDraw& draw) const {
    if (isOn())
        warn("underlay not drawn");
    // Drawn whether or not the underlay is on; only the warning depends on that.
    if (const std::vector<AcGePoint3d> outline = clipOutline(); !outline.empty())
        draw.geometry().polyline(outline, &normal());
    return true;
}

std::optional<AcDbExtents> AcDbUnderlayReference::geomExtents() const {
    // An inverted clip leaves the area outside it visible, so it cannot bound the underlay and the
    // page does instead.
    if (const std::vector<AcGePoint3d> clip = clipOutline(); !clip.empty() && !isClipInverted())
        return boxAround(clip);
    const auto* source = objectOf<AcDbUnderlayDefinition>(definitionId_);
    const std::optional<AcGeVector2d> size = source ? source->pageSize() : std::nullopt;
    // Without a definition or a known page size there are no extents, as for definitions that keep
    // the base class's `pageSize`.
    return size ? ifValid(boxAround(pageOutline(*size))) : std::nullopt;
}

bool AcDbPdfReference::isFramePlotted() const {
    constexpr int kShownAndPlotted = 1;
    return acdbWorkingDatabase().header().pdfframe == kShownAndPlotted;
}

} // namespace sheetwright

#include "runtime/cad/editor/opening/PageDefaults.h"

#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/layouts/AcDbLayout.h"
#include "runtime/cad/database/layouts/AcDbPlotSettingsValidator.h"
#include "runtime/cad/database/tables/AcDbBlockTableRecord.h"
#include "runtime/cad/database/tables/AcDbViewTableRecord.h"
#include "runtime/cad/editor/views/EditorView.h"
#include "runtime/cad/entities/blocks/AcDbViewport.h"
#include "runtime/system/Diagnostics.h"

#include <algorithm>

namespace sheetwright {
namespace {

using Choices = AcDbPlotSettings::Choices;

constexpr double kMargin = 7.5;

bool hasPaper(const Choices& choices) {
    return choices.paperSize.width > 0 && choices.paperSize.height > 0;
}

bool hasDevice(const Choices& choices) {
    const std::u16string_view device = trimmed(choices.plotCfgName);
    return !device.empty() && !equalsIgnoringCase(device, u"none_device") &&
           !equalsIgnoringCase(device, u"None");
}

void setPaper(Choices& choices, const AcPlMedia& media, double margin) {
    choices.canonicalMediaName = media.canonicalName;
    choices.paperSize = media.size;
    choices.margins = {margin, margin, margin, margin};
    choices.paperUnits = media.isMetric ? AcDbPlotSettings::kMillimeters : AcDbPlotSettings::kInches;
}

const AcPlMedia& usualMedia(bool isMetric) {
    return *findMedia(isMetric ? u"A3" : u"Letter");
}

/// Plots the extents in the middle of the paper, which is turned to suit them.
void plotExtents(Choices& choices, const AcDbExtents2d& area, AcDbPlotSettings::StdScaleType scale) {
    const bool isPaperWide = choices.paperSize.width > choices.paperSize.height;
    const bool isAreaWide = area.width() > area.height();
    choices.rotation = isPaperWide == isAreaWide ? AcDbPlotSettings::k0degrees : AcDbPlotSettings::k90degrees;
    choices.plotType = AcDbPlotSettings::kExtents;
    choices.useStandardScale = true;
    choices.stdScaleType = scale;
    choices.customScale = {};
    choices.plotCentered = true;
    choices.printLineweights = true;
}

/// Whether the layout has entities, and all of them lie outside the area.
bool missesEverything(const AcDbExtents2d& area, const AcDbLayout& layout, const AcGeMatrix3d& toDisplay) {
    bool hasEntities = false;
    for (const AcDbObjectId id :
         objectOf<AcDbBlockTableRecord>(layout.getBlockTableRecordId())->entityIds()) {
        const auto* entity = objectOf<AcDbEntity>(id);
        if (!entity || id == layout.sheetViewportId())
            continue;
        AcDbExtents box = entity->getGeomExtents().value_or(AcDbExtents());
        box.transformBy(toDisplay);
        if (entity->isEndless() || box.xy().intersects(area))
            return false;
        hasEntities |= box.isValid();
    }
    return hasEntities;
}

/// A window stays in the page set-up long after the drawing has moved away from under it.
bool plotsEmptyWindow(const AcDbLayout& layout, const AcDbViewTableRecord& view) {
    return layout.plotType() == AcDbPlotSettings::kWindow &&
           missesEverything(layout.getPlotWindowArea(), layout, view.worldToProjected());
}

void setUpModel(AcDbLayout& layout, const AcDbDatabase& database) {
    EditorView view(database.activeViewId());
    view.zoomTo(database.extents());

    Choices choices = layout.choices();
    if (hasPaper(choices) && hasDevice(choices)) {
        if (!plotsEmptyWindow(layout, view.get()))
            return;
        warn("the model's plot window is empty, plotting its extents instead");
    }
    if (!hasPaper(choices))
        setPaper(choices, usualMedia(database.isMetric()), kMargin);
    plotExtents(choices, view.get().window(), AcDbPlotSettings::kScaleToFit);
    choices.scaleLineweights = false;
    layout.setChoices(std::move(choices));
}

/// The smallest paper that holds the area at one to one, unless the area would be lost on it.
const AcPlMedia* mediaHolding(const AcDbExtents2d& area, bool isMetric) {
    constexpr double kSlack = 1.001;
    constexpr double kLeastFill = 0.5;
    const double unit = isMetric ? 1.0 : kMillimetresPerInch;
    const double shortSide = std::min(area.width(), area.height()) * unit;
    const double longSide = std::max(area.width(), area.height()) * unit;
    const AcPlMedia* best = nullptr;
    for (const AcPlMedia& media : pdfDeviceMedia()) {
        const AcDbPaperSize& size = media.size;
        const bool holds = shortSide <= size.width * kSlack && longSide <= size.height * kSlack;
        if (media.isMetric == isMetric && holds && longSide >= size.height * kLeastFill &&
            (!best || size.width * size.height < best->size.width * best->size.height))
            best = &media;
    }
    return best;
}

/// Exporters write a paper and a scale that nobody ever plotted with, and that need not suit each other.
bool missesItsPaper(const AcDbLayout& layout) {
    constexpr double kLeastShare = 0.5;
    if (hasDevice(layout.choices()))
        return false;
    const AcDbExtents2d paper = layout.getLimits();
    if (layout.plotType() != AcDbPlotSettings::kExtents)
        return missesEverything(paper, layout, AcGeMatrix3d::kIdentity);
    const AcDbExtents2d content = withArea(layout.getExtents()).xy();
    return paper.width() < kLeastShare * content.width() || paper.height() < kLeastShare * content.height();
}

void setUpSheet(AcDbLayout& layout, bool isMetric) {
    const auto* sheetViewport = objectOf<AcDbViewport>(layout.sheetViewportId());
    if (!sheetViewport)
        return;
    if (!(sheetViewport->width() > 0 && sheetViewport->height() > 0))
        EditorView(layout.sheetViewportId()).zoomTo(layout.getExtents());
    if (hasPaper(layout.choices()) && !missesItsPaper(layout))
        return;

    // A sheet is drawn at its true size, often with a frame that is as large as its paper.
    const AcDbExtents extents = withArea(layout.getExtents());
    Choices choices = layout.choices();
    const AcPlMedia* media = mediaHolding(extents.xy(), isMetric);
    setPaper(choices, media ? *media : usualMedia(isMetric), media ? 0.0 : kMargin);
    plotExtents(choices, extents.xy(), media ? AcDbPlotSettings::k1_1 : AcDbPlotSettings::kScaleToFit);
    layout.setChoices(std::move(choices));
}

} // namespace

void setUpPages(AcDbDatabase& database) {
    for (const AcDbObjectId id : layoutsInTabOrder(database)) {
        AcDbLayout& layout = *objectOf<AcDbLayout>(id);
        if (layout.isModelLayout())
            setUpModel(layout, database);
        else
            setUpSheet(layout, database.isMetric());
    }
}

} // namespace sheetwright

#include "runtime/cad/editor/opening/PageDefaults.h"

#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/layouts/AcDbLayout.h"
#include "runtime/cad/database/layouts/AcDbPlotSettingsValidator.h"
#include "runtime/cad/database/tables/AcDbBlockTableRecord.h"
#include "runtime/cad/database/tables/AcDbViewTableRecord.h"
#include "runtime/cad/editor/opening/SmallText.h"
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
    choices.plotTransparency = true;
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

bool isMuchLarger(const AcDbExtents2d& content, const AcDbExtents2d& paper) {
    constexpr double kLeastShare = 0.5;
    return paper.width() < kLeastShare * content.width() || paper.height() < kLeastShare * content.height();
}

/// Why the model's own page set-up is of no use, if so. Its window stays long after the drawing has moved
/// away from under it, and its scale often dates from the template.
std::optional<std::string> faultOfSetUp(const AcDbLayout& layout, const AcDbViewTableRecord& view) {
    switch (layout.plotType()) {
    case AcDbPlotSettings::kWindow:
        if (missesEverything(layout.getPlotWindowArea(), layout, view.worldToProjected()))
            return "the model's plot window is empty";
        break;
    case AcDbPlotSettings::kLimits:
        if (missesEverything(layout.getLimits(), layout, AcGeMatrix3d::kIdentity))
            return "the model's limits are empty";
        break;
    case AcDbPlotSettings::kDisplay:
    case AcDbPlotSettings::kExtents:
        if (isMuchLarger(view.window(), layout.sheet().limits))
            return "the model is far too large for its paper at its scale";
        break;
    default:
        break;
    }
    return std::nullopt;
}

/// A large drawing is fitted at so small a scale that the usual pen would clog its lettering.
void suitPenToText(AcDbLayout& layout) {
    constexpr double kUsualPen = 0.25;
    constexpr double kFinestPen = 0.01;
    constexpr double kPensPerHeight = 7;
    const std::optional<double> height = heightOfSmallText(layout.getBlockTableRecordId());
    const double pen = height ? *height * layout.sheet().millimetresPerUnit / kPensPerHeight : kUsualPen;
    if (pen < kUsualPen) {
        Choices choices = layout.choices();
        choices.defaultLineWeight = std::max(pen, kFinestPen);
        layout.setChoices(std::move(choices));
    }
}

void keepClearOfEdges(Choices& choices) {
    const double least = std::min(kMargin, std::min(choices.paperSize.width, choices.paperSize.height) / 20);
    auto& [left, bottom, right, top] = choices.margins;
    if (std::max({left, bottom, right, top}) <= 0)
        choices.margins = {least, least, least, least};
}

void setUpModel(AcDbLayout& layout, const AcDbDatabase& database) {
    EditorView view(database.activeViewId());
    view.zoomTo(database.extents());

    Choices choices = layout.choices();
    if (hasPaper(choices) && hasDevice(choices)) {
        const std::optional<std::string> fault = faultOfSetUp(layout, view.get());
        if (!fault)
            return;
        warn(*fault + ", plotting its extents instead");
    }
    if (!hasPaper(choices))
        setPaper(choices, usualMedia(database.isMetric()), kMargin);
    keepClearOfEdges(choices);
    plotExtents(choices, view.get().window(), AcDbPlotSettings::kScaleToFit);
    choices.scaleLineweights = false;
    layout.setChoices(std::move(choices));
    suitPenToText(layout);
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
    if (hasDevice(layout.choices()))
        return false;
    const AcDbExtents2d paper = layout.getLimits();
    if (layout.plotType() != AcDbPlotSettings::kExtents)
        return missesEverything(paper, layout, AcGeMatrix3d::kIdentity);
    return isMuchLarger(withArea(layout.getExtents()).xy(), paper);
}

/// Of a centred plot, whose origin is half the room that is left.
bool overrunsMargins(const AcDbLayout& layout) {
    constexpr double kUnnoticed = 0.1;
    const AcGePoint2d origin = layout.getPlotOrigin();
    return std::min(origin.x, origin.y) < -kUnnoticed;
}

/// Margins are what a printer cannot reach. Where there is no printer, or the sheet was meant to be plotted
/// whole, they would only cut its frame off.
void dropCuttingMargins(AcDbLayout& layout) {
    Choices choices = layout.choices();
    if (choices.plotType == AcDbPlotSettings::kLayout && !hasDevice(choices))
        choices.origin += AcGeVector2d(choices.margins.left, choices.margins.bottom);
    else if (choices.plotType != AcDbPlotSettings::kExtents || !choices.plotCentered ||
             !overrunsMargins(layout))
        return;
    choices.margins = {};
    layout.setChoices(std::move(choices));
}

void setUpSheet(AcDbLayout& layout, bool isMetric) {
    const auto* sheetViewport = objectOf<AcDbViewport>(layout.sheetViewportId());
    if (!sheetViewport)
        return;
    if (!(sheetViewport->width() > 0 && sheetViewport->height() > 0))
        EditorView(layout.sheetViewportId()).zoomTo(layout.getExtents());
    if (hasPaper(layout.choices()) && !missesItsPaper(layout))
        return dropCuttingMargins(layout);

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

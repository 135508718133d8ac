/*
 * Turns a page set-up into settings for the printer and into the page size, margins and matrices
 * of the record. Lengths come in layout units, millimetres and points; `k` leads from millimetres
 * to points, `pageScale` from layout units to the page. The order of steps matters: the page is
 * described first because its size limits the scale, a model's limits are set before they are
 * read, and the paper is chosen before the plot is placed on it. The matrix from paper to content
 * comes after that, since it needs the sheet where it finally lies.
 */
#include "module/plotroute/preparation/PlotSetup.h"

#include "module/conversion/pages/setup/LayoutPageSetup.h"
#include "module/platform/HostAutomation.h"
#include "module/platform/folium/FoliumTables.h"
#include "module/plotroute/ConverterState.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/layouts/AcDbLayout.h"
#include "runtime/cad/database/layouts/AcDbPlotSettingsValidator.h"
#include "runtime/cad/database/tables/AcDbViewTableRecord.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sheetwright {
namespace {

using Rotation = AcDbPlotSettings::PlotRotation;
constexpr double k = kPointsPerMillimetre;

/// Millimetres. The coordinates of a plot reach little further.
constexpr double kLongestPlottedSide = 10000;

bool liesSideways(Rotation rotation) {
    return rotation == AcDbPlotSettings::k90degrees || rotation == AcDbPlotSettings::k270degrees;
}

/// From paper points to a sheet as it lies in the printer, when the sheet covers `limits` at so many
/// millimetres a unit.
folium::Matrix ontoSheet(const AcDbExtents2d& limits, double scale, Rotation rotation) {
    // With the corners already in points, each case adds just the offset that brings the turned
    // sheet back to zero. For a sheet from 0, 0 to 210, 297 at scale 1 and 90 degrees, a point x,
    // y goes to y, 210k - x: the bottom left corner becomes the top left one, and the result is
    // 297k wide and 210k high.
    const auto [left, bottom] = limits.minPoint().asVector() * (k * scale);
    const auto [right, top] = limits.maxPoint().asVector() * (k * scale);
    switch (rotation) {
    case AcDbPlotSettings::k90degrees:
        return {0, -scale, scale, 0, -bottom, right};
    case AcDbPlotSettings::k180degrees:
        return {-scale, 0, 0, -scale, right, top};
    case AcDbPlotSettings::k270degrees:
        return {0, scale, -scale, 0, top, -left};
    default:
        return {scale, 0, 0, scale, -left, -bottom};
    }
}

/// A box of the page, in the layout's units.
AcDbExtents2d inLayoutUnits(const LayoutPageSetup& setup, const AcDbExtents2d& box) {
    // Takes the shift off before the scale. With the origin at 20, 20 and a `pageScale` of 2, a
    // corner at 120, 220 becomes 50, 100.
    const AcGePoint2d origin = setup.pageTransform.origin().xy();
    return {AcGePoint2d() + (box.minPoint() - origin) / setup.pageScale,
            AcGePoint2d() + (box.maxPoint() - origin) / setup.pageScale};
}

/// Looks at the model as the plot is to, and makes the limits what can be seen of it.
void setModelPlotArea(const ConverterState& state, const LayoutPageSetup& setup, AcDbLayout& layout) {
    // The id opens as a named view only if it belongs to one; otherwise the model keeps its
    // current view. The restored view becomes the active one, which then gets the render mode of
    // the named view.
    if (const AcSmartPtr<AcDbViewTableRecord> named(setup.activeViewportId); named) {
        acedCommand({u"_-VIEW", u"_R", named->getName()});
        AcSmartPtr<AcDbViewportTableRecord>(setup.database->activeViewId(), AcDb::kForWrite)
            ->setRenderMode(named->renderMode());
    }
    if (state.layersRequested)
        layout.setShadePlot(AcDb::kShadePlotWireframe);

    // A clip rectangle without area would leave limits without area, so the whole paper takes its
    // place.
    const bool showsAnything = setup.clipRect.width() > 0 && setup.clipRect.height() > 0;
    const AcDbExtents2d visible = inLayoutUnits(setup, showsAnything ? setup.clipRect : setup.paper.box());
    setup.database->setLimmin(visible.minPoint());
    setup.database->setLimmax(visible.maxPoint());
}

// Tries each paper by selecting it, since the size can be read only from the selected one. The
// last one tried need not be the best, hence the final selection. A paper that is off by less than
// 0.01 in all ends the search early.
void chooseNearestMedia(IHostLayout& plotted, const AcDbPaperSize& wanted) {
    constexpr double kCloseEnough = 0.01;
    std::u16string nearest;
    double leastDifference = std::numeric_limits<double>::infinity();
    for (const std::u16string& name : plotted.canonicalMediaNames()) {
        plotted.setCanonicalMediaName(name);
        const AcDbPaperSize size = plotted.paperSize();
        const double difference = std::abs(size.width - wanted.width) + std::abs(size.height - wanted.height);
        // Upright papers alone are considered. If 594 by 841 is wanted, 420 by 594 differs by 174
        // + 247 = 421 and 610 by 914 by 16 + 73 = 89, so the latter wins.
        if (size.width <= size.height && (nearest.empty() || difference < leastDifference)) {
            nearest = name;
            leastDifference = difference;
        }
        if (leastDifference < kCloseEnough)
            break;
    }
    plotted.setCanonicalMediaName(nearest);
}

/// Makes the printer's sheet start where the layout's own does, at so many millimetres a unit.
void placeOnMedia(IHostLayout& plotted, const AcDbLayout& layout, const AcGePoint2d& corner, double scale) {
    plotted.setUseStandardScale(false);
    // The scale is per paper unit of the printer: 25.4 millimetres a unit is a scale of 1 on a
    // paper measured in inches.
    plotted.setCustomScale(
        {plotted.paperUnits() == AcDbPlotSettings::kInches ? scale / kMillimetresPerInch : scale, 1});
    // The window goes in before the plot type that relies on it.
    if (layout.isModelLayout())
        plotted.setWindowToPlot(layout.getLimits());
    plotted.setPlotType(layout.isModelLayout() ? AcDbPlotSettings::kWindow : AcDbPlotSettings::kLayout);
    // Cleared first, so that an earlier origin does not count in the sheet limits read next. What
    // then separates the two corners becomes the new origin, with x and y swapped when the drawing
    // lies sideways on the paper.
    plotted.setPlotOrigin({});
    const AcGeVector2d shift = (layout.sheet().limits.minPoint() - corner) * scale;
    plotted.setPlotOrigin(liesSideways(layout.plotRotation()) ? AcGePoint2d(shift.y, shift.x)
                                                              : AcGePoint2d(shift.x, shift.y));
}

void describePage(PlottedLayoutRecord& record, const LayoutPageSetup& setup) {
    const AcDbPaperSize size = (liesSideways(setup.plotRotation) ? setup.paper.sideways() : setup.paper).size;
    record.pageWidth = size.width * k;
    record.pageHeight = size.height * k;
    record.userUnit = setup.userUnit;
    record.plotRotation = setup.plotRotation;

    // The clip rectangle lies on the paper before it is turned, while the margins belong to the
    // turned page.
    const folium::Matrix turn =
        ontoSheet({{}, {setup.paper.size.width, setup.paper.size.height}}, 1, setup.plotRotation);
    const AcGePoint2d low = setup.clipRect.minPoint();
    const AcGePoint2d high = setup.clipRect.maxPoint();
    // If the upper corner lies below or left of the lower one, the rectangle shrinks to no height
    // or width at the lower corner instead of turning inside out.
    const folium::Rect visible = ScrivSupport.matrixTransformRect(
        turn, {low.x, low.y, std::max(low.x, high.x), std::max(low.y, high.y)});
    record.margins = {visible.left, visible.bottom, record.pageWidth - visible.right,
                      record.pageHeight - visible.top};
}

} // namespace

PlottedLayoutRecord& SetupLayoutForPlotting(ConverterState& state, const LayoutPageSetup& setup) {
    PlottedLayoutRecord& record = FindOrAddLayoutRecord(state, setup.layoutId);
    record.layoutBlockId = setup.blockTableRecordId;
    record.isModelLayout = setup.isModelSpace;
    record.drawViewportsFirst = setup.drawViewportsFirst;
    describePage(record, setup);

    const AcSmartPtr<AcDbLayout> layout(setup.layoutId, AcDb::kForWrite);
    if (state.layersRequested)
        layout->setPlotHidden(false);
    if (record.isModelLayout)
        setModelPlotArea(state, setup, *layout);

    // Plots a page with a user unit at its true size, as far as the printer reaches. With a user
    // unit of 2, a longest side of 4000 mm gives 2, one of 6000 mm gives 10000 / 6000, about 1.67,
    // and one of 20000 mm gives 0.5. `matrixScale` is the way back.
    const double enlargement = std::min<double>(
        setup.userUnit, kLongestPlottedSide * k / std::max(record.pageWidth, record.pageHeight));
    const AcDbExtents2d ownLimits = inLayoutUnits(setup, setup.paper.box());
    record.plotScale = setup.pageScale / k * enlargement;
    record.matrixScale = 1 / enlargement;

    // For a model these are the limits that `setModelPlotArea` has just set.
    record.limits = layout->getLimits();
    const ComPtr<IHostLayout> plotted = GetActiveDocument()->activeLayout();
    plotted->setConfigName(kPdfPlotDevice);
    chooseNearestMedia(*plotted, {record.pageWidth / k * enlargement, record.pageHeight / k * enlargement});
    plotted->setPlotRotation(setup.plotRotation);
    plotted->setStyleSheet(setup.plotPlotStyles ? setup.styleSheetName : u"");
    placeOnMedia(*plotted, *layout, ownLimits.minPoint(), record.plotScale);

    record.paperToContent = ontoSheet(layout->sheet().limits, record.plotScale, record.plotRotation);
    // The inverse leads from the content back to paper points, the other matrix from there to the
    // page. That one leaves out the enlargement, so the content returns to the size of the page.
    record.contentToPage =
        ScrivSupport.matrixConcat(ontoSheet(ownLimits, setup.pageScale / k, record.plotRotation),
                                  ScrivSupport.matrixInvert(record.paperToContent));
    return record;
}

} // namespace sheetwright

/*
 * Turns a layout's plot settings into what its page is drawn with: paper, scale, transform, clip
 * rectangle, viewports and pens. SetupLayoutPage runs the steps in a fixed order, because they
 * read what earlier ones left in the shared setup: paper and plot area give the transform, these
 * give the clip, and the later changes of paper move scale, transform and clip together. The
 * caller has to fill in setup.database first. Paper sizes are in millimetres, while the page is in
 * points from its lower left corner. Line weight settings go to the current graphics context
 * instead.
 */
#include "module/conversion/pages/setup/LayoutPageSetup.h"

#include "formats/plotstyles/PlotterConfiguration.h"
#include "module/capture/PdfGiContext.h"
#include "module/capture/content/ClipStack.h"
#include "module/conversion/PDFCreator.h"
#include "module/conversion/pages/setup/BatchPageSetup.h"
#include "module/conversion/pages/setup/PlotArea.h"
#include "module/platform/holders/AcSmartPtr.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/AcDbHostApplicationServices.h"
#include "runtime/cad/database/layouts/AcDbLayout.h"
#include "runtime/cad/database/layouts/AcDbPlotSettingsValidator.h"
#include "runtime/cad/database/tables/AcDbBlockTableRecord.h"
#include "runtime/cad/database/tables/AcDbViewTableRecord.h"
#include "runtime/cad/editor/CommandLine.h"
#include "runtime/cad/editor/SystemVariables.h"
#include "runtime/cad/entities/blocks/AcDbViewport.h"
#include "runtime/system/files/Path.h"

#include <algorithm>

namespace sheetwright {
namespace {

// 5080 millimetres, or 14400 units of 1/72 inch, the customary limit for the side of a PDF page.
constexpr double kLongestPageSide = 200 * kMillimetresPerInch;

/// Half the heaviest line weight, in points.
constexpr double kStrokeOverhang = 3;

AcDbPlotSettingsValidator& validator() {
    return acdbHostApplicationServices()->plotSettingsValidator();
}

bool isBatchRun() {
    return CurrentConversionSession && CurrentConversionSession->interactor.batchPrepared;
}

bool liesSideways(const LayoutPageSetup& setup) {
    return setup.plotRotation == AcDbPlotSettings::k90degrees ||
           setup.plotRotation == AcDbPlotSettings::k270degrees;
}

AcDbExtents2d transformed(const AcDbExtents2d& box, const AcGeMatrix3d& transform) {
    AcDbExtents extents({box.minPoint().x, box.minPoint().y, 0}, {box.maxPoint().x, box.maxPoint().y, 0});
    extents.transformBy(transform);
    return extents.xy();
}

/// Scales about `from`, and moves that point to `to`.
AcGeMatrix3d placement(const AcGePoint2d& from, double scale, const AcGePoint2d& to) {
    // Scaling acts first, as the right-hand factor. With from (10, 20), scale 2 and to (5, 5), the
    // shift is (-15, -35), and x = 10 goes to 20 - 15 = 5.
    return AcGeMatrix3d::translation({to.x - scale * from.x, to.y - scale * from.y, 0}) *
           AcGeMatrix3d::scaling(scale);
}

// Both points are on the page, not in the layout. Scale, transform and clip change together, since
// one left behind would put the clip out of step with the entities. The move is premultiplied so
// that it acts after the transform already there.
void moveOnPage(LayoutPageSetup& setup, const AcGePoint2d& from, double scale, const AcGePoint2d& to) {
    const AcGeMatrix3d move = placement(from, scale, to);
    setup.pageScale *= scale;
    setup.pageTransform.preMultBy(move);
    setup.clipRect = transformed(setup.clipRect, move);
}

AcDbObjectIdArray collectLayoutViewports(const AcDbLayout& layout) {
    const AcSmartPtr<AcDbBlockTableRecord> block(layout.getBlockTableRecordId());
    AcDbObjectIdArray ids;
    // Number 1 is the sheet's own viewport and is kept even when off; others have to be on. The
    // order is the block's, and SetupLayoutPage takes the front one as active.
    for (const AcDbObjectId id : block->entityIds())
        if (const AcSmartPtr<AcDbViewport> viewport(id);
            viewport && (viewport->isOn() || viewport->number() == 1))
            ids.push_back(id);
    return ids;
}

bool isPlanView(AcDbObjectId viewId) {
    const AcSmartPtr<AcDbViewportTableRecord> view(viewId);
    return view->getUcs().isWorld() && view->viewTwist() == 0 &&
           view->viewDirection().normal().isEqualTo(AcGeVector3d::kZAxis);
}

/// The model has no sheet to plot as a layout, and its limits make a box on the page only when seen from
/// above.
void adaptModelPlotType(const LayoutPageSetup& setup, AcDbLayout& layout) {
    if (layout.plotType() == AcDbPlotSettings::kLayout) {
        validator().setPlotType(layout, AcDbPlotSettings::kDisplay);
        validator().setUseStandardScale(layout, true);
        validator().setStdScaleType(layout, AcDbPlotSettings::kScaleToFit);
    } else if (layout.plotType() == AcDbPlotSettings::kLimits && !isPlanView(setup.activeViewportId)) {
        validator().setPlotType(layout, AcDbPlotSettings::kExtents);
    }
}

void readPaper(LayoutPageSetup& setup, const AcDbLayout& layout) {
    Paper paper{layout.getPlotPaperSize(), layout.getPlotPaperMargins()};
    setup.plotRotation = layout.plotRotation();
    // Written as a negation so that NaN also counts as no size. The quarter turn set below makes
    // the last line turn the default paper.
    if (!(paper.size.width > 0 && paper.size.height > 0)) {
        const auto& [left, bottom, right, top] = paper.margins;
        const bool hasMargins = left != 0 || bottom != 0 || right != 0 || top != 0;
        paper = {kDefaultPaper, hasMargins ? paper.margins : kDefaultMargins};
        setup.plotRotation = AcDbPlotSettings::k90degrees;
    }
    setup.paper = liesSideways(setup) ? paper.sideways() : paper;
}

void placePlotArea(LayoutPageSetup& setup, const AcDbLayout& layout) {
    const auto [paperUnits, drawingUnits] = layout.getCustomPrintScale();
    const double millimetresPerPaperUnit =
        layout.plotPaperUnits() == AcDbPlotSettings::kInches ? kMillimetresPerInch : 1;
    // Points for one drawing unit. At 1 inch to 4 units that is 1 * 25.4 / 4 = 6.35 millimetres,
    // then converted to points.
    setup.pageScale = paperUnits * millimetresPerPaperUnit / drawingUnits * kPointsPerMillimetre;

    const AcDbPlotSettings::PlotType type = layout.plotType();
    if (!setup.isModelSpace && type != AcDbPlotSettings::kDisplay && type != AcDbPlotSettings::kWindow) {
        // A sheet's limits are the corners of its paper, so they hold margins and plot origin already.
        setup.pageTransform = placement(setup.database->plimmin(), setup.pageScale, AcGePoint2d::kOrigin);
        return;
    }
    AcGeVector2d origin = layout.getPlotOrigin().asVector() * kPointsPerMillimetre;
    // readPaper has turned such a paper already, so the origin's axes trade places with it, as the
    // margins do in Paper::sideways.
    if (liesSideways(setup))
        std::swap(origin.x, origin.y);
    setup.pageTransform =
        placement(setup.plotArea.minPoint(), setup.pageScale, setup.paper.printableBox().minPoint() + origin);
}

AcDbExtents2d visibleBox(const LayoutPageSetup& setup, const AcDbLayout& layout) {
    const AcDbExtents2d area = transformed(setup.plotArea, setup.pageTransform);
    const AcDbExtents2d printable = setup.paper.printableBox();

    // The outermost lines of a drawing lie on the edge of its extents, which must not shave them.
    const bool plotsAllExtents =
        layout.plotType() == AcDbPlotSettings::kExtents && printable.grownBy(1).contains(area);
    // The tolerance of one point lets extents that just fill the printable area pass despite
    // rounding. The overhang may then reach into the margins; any other area is cut at them.
    return plotsAllExtents ? area.grownBy(kStrokeOverhang) : IntersectExtents2d(area, printable);
}

bool isWide(const Paper& paper) {
    return paper.size.width > paper.size.height;
}

/// Maps the layout's printable area onto that of the other paper.
void fitToPaper(LayoutPageSetup& setup, Paper target, bool centred) {
    if (isWide(target) != isWide(setup.paper))
        target = target.sideways();
    const AcDbExtents2d from = setup.paper.printableBox();
    const AcDbExtents2d to = target.printableBox();
    // The smaller ratio fits both ways: from 200 by 100 to 400 by 150 gives min(2, 1.5) = 1.5.
    const double fit = std::min(to.width() / from.width(), to.height() / from.height());
    // Empty or inverted printable areas can yield zero, infinity, NaN or a negative factor; the
    // layout then keeps its own paper.
    if (!std::isnormal(fit) || fit < 0)
        return;

    moveOnPage(setup, centred ? from.center() : from.minPoint(), fit, centred ? to.center() : to.minPoint());
    setup.paper = target;
}

void reduceOversizedPaper(LayoutPageSetup& setup) {
    auto& [size, margins] = setup.paper;
    const double longestSide = std::max(size.width, size.height);
    if (longestSide <= kLongestPageSide)
        return;

    // Capped, since a double beyond the range of float must not be cast. A side of 10160
    // millimetres gives 2: page and contents shrink to half, and the user unit makes up for it.
    // The lengths are divided by the stored float, so that they agree with the unit.
    setup.userUnit = static_cast<float>(
        std::min<double>(longestSide / kLongestPageSide, std::numeric_limits<float>::max()));
    for (double* length :
         {&size.width, &size.height, &margins.left, &margins.bottom, &margins.right, &margins.top})
        *length /= setup.userUnit;
    moveOnPage(setup, AcGePoint2d::kOrigin, 1.0 / setup.userUnit, AcGePoint2d::kOrigin);
}

void dropViewportsOffThePage(LayoutPageSetup& setup) {
    // Needs the final clip rectangle. The active viewport stays even when off the page, and so
    // does one whose extents are unknown.
    std::erase_if(setup.viewports, [&](AcDbObjectId id) {
        const AcSmartPtr<AcDbViewport> viewport(id);
        const std::optional<AcDbExtents> box = viewport ? viewport->geomExtents() : std::nullopt;
        return id != setup.activeViewportId && box &&
               !transformed(box->xy(), setup.pageTransform).intersects(setup.clipRect);
    });
}

void readPens(LayoutPageSetup& setup, const AcDbLayout& layout) {
    const std::u16string& batchSheet = setup.database->plotStyleMode()
                                           ? BatchPageSetup.colorDependentStyleSheet
                                           : BatchPageSetup.namedStyleSheet;
    const bool batchChooses = isBatchRun() && !batchSheet.empty();
    // The batch's table is a file that the user chose; a drawing's is a name to look for here.
    setup.styleSheetName =
        batchChooses ? batchSheet : std::u16string(PathFindFileNameW(layout.getCurrentStyleSheet()));
    // A table chosen by the batch applies even when the layout has plot styles switched off.
    // Without a name there is nothing to apply.
    setup.plotPlotStyles = (batchChooses || layout.plotPlotStyles()) && !setup.styleSheetName.empty();
    setup.plotTransparency = layout.plotTransparency();

    const std::optional<std::u16string> plotter =
        acdbHostApplicationServices()->findFile(PathFindFileNameW(layout.getPlotCfgName()),
                                                AcDbHostApplicationServices::kPlotStyleFile, setup.database);
    setup.mergeLines = plotter && plotterMergesLines(*plotter);
}

void setLineWeights(PdfGiContext& context, const LayoutPageSetup& setup, const AcDbLayout& layout) {
    context.defaultLineweight = defaultLineWeightOf(layout);
    context.plotLineweights = layout.printLineweights();
    context.scaleLineweights = layout.scaleLineweights();
    // Scaled weights are turned from millimetres into the layout's paper units, 25.4 becoming 1
    // for inches. Unscaled ones go straight to points, divided by the user unit because the page
    // was reduced by it, so this has to follow reduceOversizedPaper.
    if (context.scaleLineweights)
        context.lineweightFactor =
            layout.plotPaperUnits() == AcDbPlotSettings::kInches ? 1 / kMillimetresPerInch : 1;
    else
        context.lineweightFactor = kPointsPerMillimetre / setup.userUnit;
}

} // namespace

Paper Paper::sideways() const {
    // Margins run left, bottom, right, top, and are mirrored about the diagonal: bottom becomes
    // left, and top becomes right. Turning twice gives the original.
    return {{size.height, size.width}, {margins.bottom, margins.left, margins.top, margins.right}};
}

AcDbExtents2d Paper::box() const {
    return Paper{size, {}}.printableBox();
}

AcDbExtents2d Paper::printableBox() const {
    constexpr double k = kPointsPerMillimetre;
    return {{k * margins.left, k * margins.bottom},
            {k * (size.width - margins.right), k * (size.height - margins.top)}};
}

void SetupLayoutPage(LayoutPageSetup& setup, AcDbObjectId layoutId) {
    const AcSmartPtr<AcDbLayout> layout(layoutId, AcDb::kForWrite);
    setup.layoutId = layoutId;
    setup.blockTableRecordId = layout->getBlockTableRecordId();
    setup.isModelSpace = layout->getTabOrder() == 0;
    setup.drawViewportsFirst = layout->drawViewportsFirst();
    setup.viewports = setup.isModelSpace ? AcDbObjectIdArray{setup.database->activeViewId()}
                                         : collectLayoutViewports(*layout);
    setup.activeViewportId = setup.viewports.empty() ? AcDbObjectId::kNull : setup.viewports.front();

    // Noted before adaptModelPlotType can turn limits into extents. The type is put back at the
    // end, when visibleBox and the other steps have read the adapted one.
    const bool plotsLimits = layout->plotType() == AcDbPlotSettings::kLimits;
    if (setup.isModelSpace)
        adaptModelPlotType(setup, *layout);
    acedCommand({u"_REGENALL"});

    readPaper(setup, *layout);
    setup.plotArea = ComputePlotArea(setup, *layout);
    placePlotArea(setup, *layout);
    setup.clipRect = visibleBox(setup, *layout);
    if (isBatchRun() && BatchPageSetup.paper)
        fitToPaper(setup, *BatchPageSetup.paper, layout->plotCentered());
    reduceOversizedPaper(setup);
    // The stroke overhang can pass the paper's edge where margins are narrow, so the clip is cut
    // to the whole sheet last.
    setup.clipRect = IntersectExtents2d(setup.clipRect, setup.paper.box());
    dropViewportsOffThePage(setup);

    readPens(setup, *layout);
    setLineWeights(*CurrentPdfGiContext, setup, *layout);
    if (plotsLimits)
        validator().setPlotType(*layout, AcDbPlotSettings::kLimits);
}

} // namespace sheetwright

/*
 * Plots one layout to the path that the registry holds for its document and layout name. The whole
 * sheet is drawn on the page writer first and the file is written afterwards, so a cancelled plot
 * can be dropped between the two.
 */
#include "runtime/cad/plot/PlotEngine.h"

#include "runtime/cad/database/layouts/AcDbLayout.h"
#include "runtime/cad/database/layouts/AcDbPlotSettingsValidator.h"
#include "runtime/cad/editor/AcApDocument.h"
#include "runtime/cad/editor/PrinterJob.h"
#include "runtime/cad/plot/SheetPlot.h"
#include "runtime/cad/plot/page/PageWriter.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/Registry.h"
#include "runtime/system/RegistryKeys.h"
#include "runtime/system/Text.h"
#include "runtime/system/files/Files.h"
#include "runtime/system/process/Termination.h"

namespace sheetwright::plot {

bool plotLayout(AcDbObjectId layoutId) {
    const auto* layout = objectOf<AcDbLayout>(layoutId);
    if (!layout || !equalsIgnoringCase(layout->getPlotCfgName(), kPdfPlotDevice))
        return false;
    const std::u16string job =
        printerJobKey(acDocManagerPtr()->curDocument()->fileName(), layout->getLayoutName());
    const std::optional<std::u16string> path = registry().text(RegistryRoot::CurrentUser, job, u"OutFile");
    if (!path)
        return false;

    // Each step of plot rotation is a quarter turn clockwise: a setting of 1 gives minus 90
    // degrees.
    PageWriter page(AcGeMatrix2d::rotation(-kHalfPi * static_cast<int>(layout->plotRotation())));
    // A job without options compares unequal and so keeps its transparency.
    const bool isArchival =
        registry().text(RegistryRoot::CurrentUser, job, u"JobOptions") == kArchivalJobOptions;
    plotSheet(*layout, isArchival ? Transparency::Flattened : Transparency::Kept, page);
    const auto [width, height] = layout->getPlotPaperSize();
    try {
        // Drawing skips the remaining entities once a cancel is requested, so the page may be
        // incomplete here.
        if (!isCancelRequested())
            page.write(*path, AcGeVector2d(width, height) * kPointsPerMillimetre);
    } catch (const FileError& error) {
        // A plot that was stopped is told of as the job's outcome, not as a file that was not finished.
        if (!isCancelRequested())
            reportError(error.what());
    }
    // True even after a failed or cancelled write, since the layout did belong to this device.
    return true;
}

} // namespace sheetwright::plot

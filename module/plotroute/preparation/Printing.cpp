/*
 * Plots by leaving instructions for the printer, starting the plot and asking the status dialog
 * how it ended. The registry key and the prefix file that it names must be complete before the
 * plot starts and last until the job has ended. The dialog is told of the job before the plot, so
 * that its outcome can be matched to it.
 */
#include "module/plotroute/preparation/Printing.h"

#include "module/platform/CRegistry.h"
#include "module/platform/HostAutomation.h"
#include "module/platform/ui/WTavenorPlotscribeX.h"
#include "runtime/cad/editor/AcApDocument.h"
#include "runtime/cad/editor/PrinterJob.h"
#include "runtime/system/ScopeExit.h"
#include "runtime/system/files/Files.h"
#include "runtime/system/files/OutputFile.h"
#include "runtime/system/files/TempFolder.h"

namespace sheetwright {
namespace {

/// The printer must not turn runs of lines into curves: the markers and the path joiner rely on them.
constexpr std::string_view kJobPrefix = "<< /DetectCurves 0.0 >> setbrandorparams";

void writePrinterJobControl(const CRegistry& job, std::u16string_view jobOptions, std::u16string_view pdfPath,
                            const std::u16string& prefixPath) {
    OutputFile prefix(prefixPath);
    prefix.write(kJobPrefix);
    // Finished before the registry names the file.
    prefix.commit();

    job.setStringW(u"JobOptions", jobOptions);
    job.setBinaryW(u"ViewPrintOutput", false);
    job.setBinaryW(u"AskForPdfFileName", false);
    job.setBinaryW(u"DeleteLogOnSuccess", true);
    job.setStringW(u"OutFile", pdfPath);
    job.setBinaryW(u"IgnoreSecuritySettings", true);
    job.setStringW(u"PrefixFile", prefixPath);
}

} // namespace

ui::PrintJobResult PlotActiveLayout(std::u16string_view pdfPath) {
    acedCommand({u"_REGENALL"});
    const WTavenorPlotscribeX server;
    const HostDocument document = GetActiveDocument();

    const TempFile prefixFile(u"__plsc");
    // The key is made from the names of the drawing and its active layout, so the layout to plot
    // must already be current.
    const CRegistry job(RegistryRoot::CurrentUser, printerJobKey(acDocManagerPtr()->curDocument()->fileName(),
                                                                 document->activeLayout()->name()));
    // Declared after the prefix file and the key, so it runs before either is destroyed, also when
    // something below throws.
    const ScopeExit removeJob([&] { job.deleteKeyTree(); });
    writePrinterJobControl(job, server.settings().jobOptionsName(), pdfPath, prefixFile.path());
    // Keeps an older PDF from passing for the result of this plot.
    removeFile(pdfPath);

    server.statusDialog().beginPrintJob(pdfPath, document->name());
    const bool wasAccepted = document->plot()->plotToDevice();
    const ui::PrintJobResult result = server.statusDialog().endPrintJob();
    // A plot that was not accepted counts as failed whatever the dialog reports, except that a
    // cancellation stays one.
    return wasAccepted || result == ui::PrintJobResult::Cancelled ? result : ui::PrintJobResult::Failed;
}

} // namespace sheetwright

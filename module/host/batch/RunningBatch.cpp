/*
 * Records finished PDFs in the batch's link table and writes the log lines for the current file.
 * The log functions all pass through one helper, which takes the file's path from BatchData, so
 * that pointer must be set whenever something is logged.
 */
#include "module/host/batch/RunningBatch.h"

#include "module/conversion/batch/LinkTable.h"
#include "module/platform/ui/WTavenorPlotscribeX.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/files/Path.h"

namespace sheetwright {
namespace {

void log(ui::BatchMessageLevel level, std::u16string_view text) {
    // The window is asked anew for each line, so a cancel between two lines drops the second.
    if (const IUiBatchProgress window = GetBatchProgressObject(); !window.cancelled())
        window.addMessage(level, BatchData->path, text);
}

} // namespace

void RecordBatchOutput(std::u16string_view drawingPath, std::u16string_view pdfPath,
                       std::span<const std::u16string> layouts, std::u16string_view defaultLayout) {
    for (const std::u16string& layout : layouts)
        BatchLinkTable->registerDrawing(drawingPath, layout, pdfPath, defaultLayout);
    // An attachment found for this drawing and PDF means that it is embedded, so its path is not
    // reported as an output.
    if (!BatchLinkTable->findAttachment(drawingPath, pdfPath))
        reportOutput(NativePath(pdfPath).str());
}

void LogBatchFailure(std::string_view reason) {
    log(ui::BatchMessageLevel::Failed, fromUtf8(reason));
}

void LogMissingLayout(std::u16string_view name) {
    // Logged as a note and not as a failure, since the file's other layouts may still be
    // converted.
    log(ui::BatchMessageLevel::ConvertedWithNote, u"there is no layout \"" + std::u16string(name) + u'"');
}

void LogBatchSuccess(bool keptWireframes) {
    using enum ui::BatchMessageLevel;
    log(keptWireframes ? ConvertedWithNote : Converted,
        WTavenorPlotscribeX().strings().text(keptWireframes ? TextId::LayersKeptWireframe
                                                            : TextId::Converted));
}

} // namespace sheetwright

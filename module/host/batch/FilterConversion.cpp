/*
 * Converts the batch's current file with the filter library in place of the host. One holder opens
 * the drawing and keeps the filter for the whole run; the chosen layouts are grouped into outputs,
 * and each is selected in the filter, converted and then recorded. Errors travel as exceptions up
 * to succeeds, which logs them and turns them into false, so that one failed output leaves the
 * others to be tried. BatchData and BatchOptions must be set before the call.
 */
#include "module/host/batch/FilterConversion.h"

#include "module/conversion/batch/CombinedDocument.h"
#include "module/conversion/batch/LinkTable.h"
#include "module/conversion/settings/OutputPath.h"
#include "module/host/batch/RunningBatch.h"
#include "module/platform/OutsidePaths.h"
#include "module/platform/PlotfilterHolder.h"
#include "module/platform/folium/FoliumFrame.h"
#include "module/platform/folium/FoliumTables.h"
#include "module/platform/ui/WTavenorPlotscribeX.h"
#include "runtime/system/Text.h"
#include "runtime/system/files/Path.h"
#include "runtime/system/files/TempFolder.h"

#include <algorithm>

namespace sheetwright {
namespace {

using Layouts = std::vector<LayoutRecord>;

// Must follow the filter call directly, since the text comes from the filter's last error.
void check(HResult result, PlotfilterObject& filter) {
    if (failed(result))
        throw ComError(result, filter.lastError());
}

Layouts chosenLayouts(PlotfilterObject& filter, const BatchFileRecord& file) {
    const Layouts listed = filter.listLayouts();
    Layouts chosen;
    for (const LayoutRecord& layout :
         file.selection == BatchFileRecord::Selection::AllLayouts ? listed : file.layouts) {
        // A name must match exactly, including its case. A layout that is not in the file is
        // logged, and the rest go on.
        if (std::ranges::count(listed, layout.name, &LayoutRecord::name) == 0)
            LogMissingLayout(layout.name);
        else if (layout.selected)
            chosen.push_back(layout);
    }
    return chosen;
}

// Needs at least one layout, as the first gives the suffix when each has its own PDF: a layout
// "Plan" adds "-Plan".
std::u16string outputPathFor(std::u16string_view drawingPath, const Layouts& layouts) {
    using enum OutputPathRequest::Confirmation;
    const BatchOptionsRecord& options = *BatchOptions;
    const std::u16string path =
        GetOutputPdfPath({.drawingFileName = drawingPath,
                          .folder = options.outputFolder,
                          .suffix = options.pdfPerLayout ? u"-" + layouts.front().name : u"",
                          .useJobControl = true,
                          .confirmation = options.asksNames && !options.combine ? InBatchWindow : None});
    // An empty path counts as a cancel. It is thrown, so that the output is logged as failed and
    // nothing is converted.
    if (path.empty())
        throw ComError(E_ABORT, toUtf8(WTavenorPlotscribeX().strings().text(TextId::Cancelled)));
    return path;
}

void convertForCombine(PlotfilterObject& filter, std::u16string_view drawingPath,
                       std::u16string_view target) {
    const TempFile pdf = MakeTempPdfName();
    check(filter.convertToPdf(pdf.path()), filter);
    // Declared after the temporary file and before the document, so that the document is closed
    // within the frame and before the file object is gone.
    const FoliumFrame frame;
    // Opening it keeps out what is no PDF.
    const DocumentHolder written{DocTree.openDoc(WidePathToFoliumPath(pdf.path()))};
    AddToCombinedDocument(*BatchLinkTable, pdf.path(), drawingPath, target);
}

void makeOutput(PlotfilterObject& filter, std::u16string_view drawingPath, const Layouts& layouts) {
    // The selection stays in the filter, so it is set anew for each output before converting.
    filter.selectLayouts(BatchOptions->pdfPerLayout ? Variant(layouts.front().name) : Variant(layouts));
    const std::u16string target = outputPathFor(drawingPath, layouts);
    if (BatchOptions->combine)
        convertForCombine(filter, drawingPath, target);
    else
        check(filter.convertToPdf(target), filter);

    // Reached only when the conversion did not throw, so that no link leads to a PDF that failed.
    std::vector<std::u16string> names;
    std::ranges::transform(layouts, std::back_inserter(names), &LayoutRecord::name);
    RecordBatchOutput(drawingPath, target, names);
}

template <class Step>
bool succeeds(Step step) {
    // Only errors derived from std::runtime_error are logged here; others pass on to the caller.
    try {
        step();
        return true;
    } catch (const std::runtime_error& error) {
        LogBatchFailure(error.what());
        return false;
    }
}

Layouts openChosenLayouts(const PlotfilterHolder& holder, std::u16string_view drawingPath) {
    PlotfilterObject& filter = holder.open(drawingPath);
    // Hands the filter the same server settings that ApplyBatchOptions fills, so those must be
    // applied before this.
    filter.setSettings(WTavenorPlotscribeX().settings().dispatch());
    Layouts layouts = chosenLayouts(filter, *BatchData);
    if (layouts.empty())
        throw std::runtime_error(std::string(kNoChosenLayout));
    return layouts;
}

} // namespace

bool RunFilterBatchConversion() {
    const PlotfilterHolder holder(PlotfilterPath());
    const std::u16string drawingPath = absolutePath(BatchData->path);
    Layouts layouts;
    // Without an open drawing and at least one layout there is nothing to group, and the reason is
    // already logged.
    if (!succeeds([&] { layouts = openChosenLayouts(holder, drawingPath); }))
        return false;

    bool isComplete = true;
    // As &= evaluates its right side each time, the outputs after a failed one are still made;
    // after a cancel, && skips them. The filter is the one that openChosenLayouts left open in the
    // holder.
    for (const Layouts& pages : GroupIntoOutputs(layouts))
        isComplete &= !GetBatchProgressObject().cancelled() &&
                      succeeds([&] { makeOutput(*holder.filter(), drawingPath, pages); });
    if (isComplete)
        LogBatchSuccess();
    return isComplete;
}

} // namespace sheetwright

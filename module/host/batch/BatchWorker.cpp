/*
 * Converts the working database of a running batch into one or more PDFs. The chosen layouts are
 * looked up in the drawing and the batch's options copied to the interactor; then the layouts are
 * grouped into outputs, and each group is converted with the same creator. Since the creator is
 * shared, what one output leaves in it is reset before the next. BatchData and BatchOptions must
 * be set before the call.
 */
#include "module/host/batch/BatchWorker.h"

#include "module/conversion/ConvertDrawingToPdf.h"
#include "module/conversion/PDFCreator.h"
#include "module/conversion/batch/LinkTable.h"
#include "module/conversion/pages/LayoutHelpers.h"
#include "module/conversion/settings/LayerLists.h"
#include "module/conversion/settings/LayoutList.h"
#include "module/host/FailureText.h"
#include "module/host/batch/RunningBatch.h"
#include "runtime/cad/database/AcDbHostApplicationServices.h"
#include "runtime/system/ScopeExit.h"
#include "runtime/system/files/Files.h"

#include <algorithm>

namespace sheetwright {
namespace {

AcDbObjectIdArray chosenLayouts(const AcDbDatabase& database, const BatchFileRecord& file) {
    if (file.selection == BatchFileRecord::Selection::AllLayouts)
        return CollectLayoutsInTabOrder(database, ModelLayout::Include);
    // Here the order is that of the record, not that of the tabs. A selected layout that the
    // drawing lacks is logged and skipped, and the others are still converted.
    AcDbObjectIdArray ids;
    for (const LayoutRecord& layout : file.layouts) {
        if (!layout.selected)
            continue;
        if (const AcDbObjectId id = LayoutIdByName(database, layout.name))
            ids.push_back(id);
        else
            LogMissingLayout(layout.name);
    }
    return ids;
}

/// As in a single conversion, what a plot would not show stays out of the PDF.
LayerSettings plottedLayers(const AcDbDatabase& database) {
    std::vector<LayerRecord> layers = BuildLayerRecords(database);
    std::erase_if(layers, [](const LayerRecord& layer) { return !layer.isPlotted(); });
    return MakeDefaultLayerSettings(layers);
}

void adoptOptions(PdfInteractor& interactor, const AcDbDatabase& database,
                  const BatchOptionsRecord& options) {
    interactor.batchCombine = options.combine;
    // A combined batch does not ask for names, even when the option is on.
    interactor.batchAsksNames = options.asksNames && !options.combine;
    interactor.batchOutputFolder = options.outputFolder;
    interactor.layersRequested = options.createLayers;
    if (options.createLayers)
        interactor.layerSettings = plottedLayers(database);
}

/// Why no PDF was made, or nothing.
std::optional<std::string> convert(PDFCreator& creator, AcDbDatabase& database) {
    try {
        // The creator also serves the earlier outputs, whose reason must not be reported for this
        // one.
        creator.failureReason.clear();
        const ConversionResult result = ConvertDrawingToPdf(creator, &database);
        // Whether a file was written decides, not the result, which serves only to word the
        // failure.
        if (creator.outputWritten)
            return std::nullopt;
        return ConversionFailureText(result, creator);
    } catch (const FileError& error) {
        return error.what();
    }
}

bool makeOutput(PDFCreator& creator, AcDbDatabase& database, const AcDbObjectIdArray& layouts,
                std::u16string_view defaultLayout) {
    PdfInteractor& interactor = creator.interactor;
    interactor.layoutIds = layouts;
    // Emptied so that a failure before a new path is set does not remove the links of the previous
    // PDF. The guard below captures by reference and so sees the path as it is when it runs.
    interactor.outputPath.clear();
    ScopeExit forgetLinks([&] { BatchLinkTable->removePending(interactor.outputPath); });
    if (const std::optional<std::string> failure = convert(creator, database)) {
        LogBatchFailure(*failure);
        return false;
    }
    forgetLinks.dismiss();

    // Only now, so that no link leads to a page of a file that was never written.
    std::vector<std::u16string> names;
    std::ranges::transform(layouts, std::back_inserter(names), LayoutName);
    RecordBatchOutput(interactor.drawingFileName, interactor.outputPath, names, defaultLayout);
    return true;
}

} // namespace

bool SetupBatchLayouts(PDFCreator& creator) {
    // Restored on every way out, also when a conversion throws.
    const ScopedValue prepared(creator.interactor.batchPrepared, true);
    AcDbDatabase& database = acdbWorkingDatabase();
    const AcDbObjectIdArray layouts = chosenLayouts(database, *BatchData);
    if (layouts.empty()) {
        LogBatchFailure(kNoChosenLayout);
        return false;
    }
    adoptOptions(creator.interactor, database, *BatchOptions);

    // Read once before the first conversion, so that all outputs are registered with the same
    // default layout.
    const std::u16string defaultLayout = ActiveLayoutName(true);
    bool isComplete = true;
    bool keptWireframes = false;
    for (const AcDbObjectIdArray& pages : GroupIntoOutputs(layouts)) {
        // The &= does not cut the evaluation short, so a failed output does not stop the next: of
        // three with the second failing, the third is still made and the result is false. A cancel
        // does stop them, since && then skips makeOutput.
        isComplete &=
            !GetBatchProgressObject().cancelled() && makeOutput(creator, database, pages, defaultLayout);
        keptWireframes |= creator.interactor.layerRouteWarning;
    }
    // Failures were logged where they happened, so an incomplete run needs no line here.
    if (isComplete)
        LogBatchSuccess(keptWireframes);
    return isComplete;
}

} // namespace sheetwright

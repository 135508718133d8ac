/*
 * Runs the batch dialog and turns its answer into choices, and later copies the options of the
 * running batch into the server's settings. The dialog needs the printer's paper names, which are
 * read from a layout that is set to the printer for as long as the dialog runs. It answers with an
 * index into those names, which is resolved to a paper size and margins before the borrowed layout
 * is let go. The settings are written from BatchOptions, so that pointer must be set before they
 * are applied.
 */
#include "module/host/batch/BatchSetup.h"

#include "module/conversion/pages/ModelThroughFilter.h"
#include "module/host/batch/BatchFiles.h"
#include "module/host/batch/RunningBatch.h"
#include "module/host/batch/parallel/ParallelListing.h"
#include "module/platform/HostAutomation.h"
#include "module/platform/holders/AcSmartPtr.h"
#include "module/platform/ui/WTavenorPlotscribeX.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/AcDbHostApplicationServices.h"
#include "runtime/cad/database/AcTransactionManager.h"
#include "runtime/cad/database/layouts/AcDbLayout.h"
#include "runtime/cad/database/layouts/AcDbPlotSettingsValidator.h"
#include "runtime/cad/editor/AcApDocument.h"

namespace sheetwright {
namespace {

using Names = std::vector<std::u16string>;

/// The printer's papers. The host tells them only of a layout that is set to the printer, so the current one
/// is borrowed, in a transaction that is never committed.
class PrinterMedia {
public:
    PrinterMedia() {
        // The device must be set first, since the list of media is that of the layout's current
        // device.
        validator_.setPlotCfgName(*layout_, kPdfPlotDevice);
        canonicalNames_ = validator_.canonicalMediaNameList(*layout_);
    }

    // Keeps the order of canonicalNames_, so that an index into these names can be given to
    // paperAt.
    Names displayNames() const {
        Names names;
        for (const std::u16string& name : canonicalNames_)
            names.push_back(validator_.getLocaleMediaName(name));
        return names;
    }

    // Sets the borrowed layout to the paper and reads the result back from it. An index beyond the
    // list throws std::out_of_range.
    Paper paperAt(std::size_t index) {
        validator_.setCanonicalMediaName(*layout_, canonicalNames_.at(index));
        return {layout_->getPlotPaperSize(), layout_->getPlotPaperMargins()};
    }

private:
    // The order of these members matters. The document is locked before the transaction starts and
    // the layout is opened for writing within it; destruction runs in reverse, so that the lock is
    // released last.
    DocumentLock lock_{acDocManagerPtr()->curDocument()};
    ScopedTransaction transaction_{acdbWorkingDatabase()};
    AcSmartPtr<AcDbLayout> layout_{acdbWorkingDatabase().currentLayoutId(), AcDb::kForWrite};
    AcDbPlotSettingsValidator& validator_ = acdbHostApplicationServices()->plotSettingsValidator();
    Names canonicalNames_;
};

} // namespace

std::optional<BatchChoices> RunBatchDialog() {
    // Lives until the function returns, because the chosen paper is looked up after the dialog has
    // closed.
    PrinterMedia media;
    Variant answer;
    Variant collector = BatchCollector{CollectBatchFiles};
    Variant mediaNames = media.displayNames();
    const HResult result = GetBatchServer().selectFiles(answer, collector, GetHostPlotStyleFolder(),
                                                        mediaNames, kHostMainWindow);
    if (failed(result) || answer.isEmpty())
        return std::nullopt;

    BatchChoices choices{.options = answer.get<BatchOptionsRecord>()};
    choices.pages.colorDependentStyleSheet = choices.options.colorDependentStyleSheet;
    choices.pages.namedStyleSheet = choices.options.namedStyleSheet;
    // Without an index, pages.paper keeps its default.
    if (choices.options.mediaIndex)
        choices.pages.paper = media.paperAt(*choices.options.mediaIndex);
    return choices;
}

void ApplyBatchOptions() {
    const WTavenorPlotscribeX server;
    const IUiSettings& settings = server.settings();
    const BatchOptionsRecord& options = *BatchOptions;
    settings.put(Setting::Property73, false);
    settings.put(Setting::ViewResult, false);
    settings.put(Setting::PromptForFileName, false);
    settings.put(Setting::Property12, options.property12);
    settings.put(Setting::AttachSourceFile, options.attachSourceFile);
    settings.put(Setting::AddBookmarks, options.addBookmarks);
    // One option drives both link settings.
    settings.put(Setting::CreateLinks, options.createLinks);
    settings.put(Setting::ConvertLinks, options.createLinks);
    settings.put(Setting::CreateLayers, options.createLayers);
    // The setting has the opposite sense of the option.
    settings.put(Setting::OmitMeasures, !options.createMeasures);
    settings.put(Setting::PdfStandard, options.pdfStandard);
    settings.put(Setting::LayerSelectionMode,
                 options.createLayers ? LayerSelectionMode::All : LayerSelectionMode::None);
    // Support is confirmed only when 3D was asked for. If it is asked for but not confirmed, the
    // inner condition is false and the model is converted as 2D.
    settings.put(Setting::ModelAs2D, !(options.modelAs3D && Confirm3DSupport()));
}

} // namespace sheetwright

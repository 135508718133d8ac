/*
 * Runs a batch: the user picks files in a dialog, they are converted in turn, and the links
 * between the resulting PDFs are written at the end. The public command gathers the choices and
 * hands them to a Batch object. For a drawing, that object sends the internal command to the
 * opened document, which finds its work in BatchData and the other shared values that the Batch
 * sets while it exists. The command's outcome decides whether the file counts as converted or
 * failed.
 */
#include "module/host/batch/BatchCommand.h"

#include "module/conversion/PDFCreator.h"
#include "module/conversion/batch/BatchLinks.h"
#include "module/conversion/batch/CombinedDocument.h"
#include "module/conversion/batch/LinkTable.h"
#include "module/conversion/batch/OutputNames.h"
#include "module/host/batch/BatchFiles.h"
#include "module/host/batch/BatchSetup.h"
#include "module/host/batch/BatchWorker.h"
#include "module/host/batch/FilterConversion.h"
#include "module/host/batch/RunningBatch.h"
#include "module/host/batch/parallel/AheadOfTurn.h"
#include "module/host/batch/parallel/ParallelRelink.h"
#include "module/platform/HostAutomation.h"
#include "module/platform/SharedTempPath.h"
#include "module/platform/folium/FoliumFrame.h"
#include "module/platform/folium/FoliumSession.h"
#include "module/platform/folium/FoliumTables.h"
#include "runtime/cad/editor/AcApDocument.h"
#include "runtime/cad/editor/SystemVariables.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/ScopeExit.h"
#include "runtime/system/files/Files.h"
#include "runtime/system/files/FolderIndex.h"
#include "runtime/system/files/OutputFile.h"

#include <algorithm>
#include <thread>

namespace sheetwright {
namespace {

using Level = ui::BatchMessageLevel;

/// Above this, "SDI" says that an application holds the host to one drawing.
constexpr int kSingleDocumentByChoice = 1;
constexpr std::chrono::milliseconds kWindowPollInterval{100};

/// Empty when the user gives up. Throws `FileError` rather than let a long batch run in vain.
std::u16string askCombinedPath(const BatchOptionsRecord& options) {
    const WTavenorPlotscribeX server;
    const std::u16string path = server.application().askBatchOutput(
        options.outputFolder, server.strings().statusText(TextId::CombinedFileStem) + u".pdf");
    // Otherwise the combined file would overwrite a drawing that the batch still has to read.
    if (std::ranges::any_of(options.files,
                            [&](const BatchFileRecord& file) { return isSameFile(file.path, path); }))
        throw FileError(path, "is one of the drawings");
    if (!path.empty())
        checkWritable(path);
    return path;
}

// One run of the batch, made for a single call of run(). It keeps references into the choices,
// which must therefore outlive it.
class Batch {
public:
    Batch(const BatchChoices& choices, std::u16string combinedPath)
        : files_(choices.options.files), options_(BatchOptions, &choices.options),
          pages_(BatchPageSetup, choices.pages) {
        combined_->path = std::move(combinedPath);
    }

    ~Batch() {
        // The shared path's pointer is emptied as the document moves to the holder, so that others
        // who share the path do not find a document that is gone.
        const DocumentHolder closed{std::exchange(combined_->document, nullptr)};
        setWarningSubject({});
    }

    CommandOutcome run() {
        window_.show();
        ApplyBatchOptions();
        OpenFoliumSession();
        convertFiles();

        // The finished files still need their links, and a place.
        const bool wasCancelled = window_.cancelled();
        clearCancelRequest();
        sendJobRecord();
        for (const RelinkFailure& failure :
             RelinkInParallel(linkTable_, convertsAhead() ? BatchOptions->jobs : 1))
            failLate(failure.pdfPath, "its links to other drawings were not written: " + failure.reason, 1);
        // A combined file is one output: without the drawings that a cancel left out, it is not written.
        if (combined_->document && !wasCancelled)
            saveCombinedDocument();

        // The window is asked again, as the user can also cancel while links or the combined file
        // are being written.
        if (wasCancelled || window_.cancelled()) {
            reportError(toUtf8(server_.strings().text(TextId::Cancelled)));
            return CommandOutcome::Cancelled;
        }
        closeWindow();
        return failed_ == 0 ? CommandOutcome::Succeeded : CommandOutcome::Failed;
    }

private:
    // Files are counted in list order, even when later ones were finished ahead. If the user
    // cancels while file 2 converts and file 3 is already finished, file 3 is still taken; if file
    // 4 is not finished, the loop ends there and file 4 is in neither count.
    void convertFiles() {
        std::optional<AheadOfTurn> ahead;
        if (convertsAhead())
            ahead.emplace(files_, BatchOptions->jobs, linkTable_, outputNames_,
                          [this](const BatchFileRecord& file) { return convertFile(file); });
        for (std::size_t index = 0; index < files_.size(); ++index) {
            const BatchFileRecord& file = files_[index];
            showProgress();
            // Set for this turn only; without it the internal command returns at once.
            const ScopedValue current(BatchData, &file);
            setWarningSubject(NativePath(file.path).str());
            const bool converted = ahead ? ahead->takeTurn(index) : convertFile(file);
            ++(converted ? converted_ : failed_);
            // A drawing's warnings are told together once it is done, however many PDFs it made.
            flushWarnings();
            // What was finished ahead of its turn is kept too.
            if (window_.cancelled() && !(converted && ahead && ahead->isFinished(index + 1)))
                return;
        }
    }

    /// Not when the user is asked for names, nor when each conversion is logged, since copies that are not
    /// taken over would be logged too.
    bool convertsAhead() const {
        const BatchOptionsRecord& options = *BatchOptions;
        return options.jobs > 1 && files_.size() > 1 && !options.asksNames &&
               !server_.settings().jobRecordEnabled();
    }

    bool convertFile(const BatchFileRecord& file) const {
        // A file that carries a refusal is logged and counted as failed without being opened.
        if (!file.refusal.empty()) {
            LogBatchFailure(file.refusal);
            return false;
        }
        if (IsFilterFile(file.path))
            return RunFilterBatchConversion();
        if (!open(file.path))
            return false;
        // Opening makes the new drawing the active document, which is how it is found here.
        const HostDocument document = GetActiveDocument();
        const CommandOutcome outcome = SendDocumentCommand(document, u"PDFBATCHINTERNAL ");
        document->close();
        return outcome == CommandOutcome::Succeeded;
    }

    bool open(std::u16string_view path) const {
        try {
            acDocManagerPtr()->openDocument(path);
            return true;
        } catch (const std::runtime_error& error) {
            // A runtime_error's own text is shown; the wider catch below uses a general text, and
            // has to come second because it would match both.
            window_.addMessage(Level::NotOpened, path, fromUtf8(error.what()));
        } catch (const std::exception&) {
            window_.addMessage(Level::NotOpened, path, server_.strings().text(TextId::CouldNotOpen));
        }
        return false;
    }

    void sendJobRecord() const {
        if (!server_.settings().jobRecordEnabled())
            return;
        ConversionJobRecord record;
        record.setServerObjects(server_.statusDialog(), server_.settings());
        record.sendBatchStart();
    }

    void saveCombinedDocument() {
        std::vector<std::u16string> drawings;
        std::ranges::transform(files_, std::back_inserter(drawings), &BatchFileRecord::path);
        const folium::SaveParametersRecord parameters{.path = WidePathToFoliumPath(combined_->path)};
        // Ordering and saving share one frame, so an error in either ends here as false. All
        // converted files then turn into failures, since their common output is lost.
        if (InFoliumFrame([&] {
                OrderCombinedDocument(*combined_, drawings);
                DocTree.saveDocEx(combined_->document, parameters);
            }))
            reportOutput(parameters.path.native);
        else
            failLate(combined_->path, FoliumCore.errorMessage(), converted_);
    }

    /// For what goes wrong after `count` files were counted as converted.
    void failLate(std::u16string_view path, std::string_view reason, int count) {
        window_.addMessage(Level::Failed, path, fromUtf8(reason));
        // Moves files from converted to failed, so the sum and the remaining count stay the same.
        // With 5 converted and 1 failed, a count of 1 gives 4 and 2. The limit keeps the number
        // from going below 0 when one drawing made several PDFs that each fail.
        count = std::min(count, converted_);
        converted_ -= count;
        failed_ += count;
    }

    void showProgress() const {
        const int count = static_cast<int>(files_.size());
        const int done = converted_ + failed_;
        window_.setConvertedCount(converted_);
        window_.setRemainingCount(count - done);
        window_.setFailedCount(failed_);
        // With 1 of 4 files done this gives 0.25. The test for the end also avoids dividing 0 by 0
        // for an empty list.
        window_.setFraction(done == count ? 1 : static_cast<float>(done) / static_cast<float>(count));
    }

    void closeWindow() const {
        window_.close();
        showProgress();
        // Blocks until the window reports that it is finished, asking every 100 ms.
        while (!window_.finish())
            std::this_thread::sleep_for(kWindowPollInterval);
    }

    const std::vector<BatchFileRecord>& files_;
    const WTavenorPlotscribeX server_;
    const IUiBatchProgress window_ = GetBatchProgressObject();
    int converted_ = 0;
    int failed_ = 0;
    // These two are declared before the scoped values that publish their addresses. Members are
    // destroyed in reverse, so the shared pointers are withdrawn before the tables go.
    LinkTable linkTable_;
    OutputNames outputNames_;

    // What the conversions see of the batch while it runs.
    const ScopedValue<const BatchOptionsRecord*> options_;
    const ScopedValue<BatchPageChoices> pages_;
    const ScopedValue<LinkTable*> sharedLinkTable_{BatchLinkTable, &linkTable_};
    const ScopedValue<OutputNames*> sharedOutputNames_{BatchOutputNames, &outputNames_};
    const std::shared_ptr<SharedTempPath> combined_ = AcquireSharedTempPath();
};

} // namespace

void PdfBatchCommand() {
    // A value of 1 is let through, since it can be overridden below; 2 or more ends the command
    // before the dialog appears.
    if (GetDocumentVariable(GetActiveDocument(), u"SDI").toInt() > kSingleDocumentByChoice)
        throw std::runtime_error("a batch needs a host that can open several drawings");

    const WTavenorPlotscribeX server;
    const RememberedFolders fontsAndReferencesStayPut;
    const std::optional<BatchChoices> choices = RunBatchDialog();
    const std::u16string combinedPath =
        choices && choices->options.combine ? askCombinedPath(choices->options) : u"";
    // An empty path for a combined batch means that the user gave up, just as missing choices do.
    if (!choices || (choices->options.combine && combinedPath.empty()))
        return acedSetCommandOutcome(CommandOutcome::Cancelled);

    // Outlives the temporary Batch in the next statement, so several drawings stay allowed until
    // that is destroyed.
    const ScopedSystemVariable severalDocuments(u"SDI", 0);
    acedSetCommandOutcome(Batch(*choices, combinedPath).run());
}

void PdfBatchInternalCommand() {
    if (!BatchData)
        return;
    const ScopeExit endSession(DeleteConversionSession);
    if (!SetupBatchLayouts(GetConversionSession()))
        acedSetCommandOutcome(CommandOutcome::Failed);
}

} // namespace sheetwright

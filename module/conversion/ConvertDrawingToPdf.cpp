/*
 * Takes one drawing database through the checks, the settings, the pages and the save, and reports
 * how that ended. reasonToStop() comes first, before anything in the host is changed.
 * Conversion::run() then makes the drawing context and the library session, lets the interactor
 * fill in the settings, and copies them to the context and the PDFCreator, where the page steps
 * read them. The PDF is written inside one library frame. Afterwards the host is restored before
 * the result is reported, and scope guards cover the paths that leave early.
 */
#include "module/conversion/ConvertDrawingToPdf.h"

#include "module/capture/PdfGiContext.h"
#include "module/conversion/PDFCreator.h"
#include "module/conversion/batch/CombinedDocument.h"
#include "module/conversion/document/Conformance.h"
#include "module/conversion/document/DocumentInformation.h"
#include "module/conversion/document/FinishDocument.h"
#include "module/conversion/document/LayerContent.h"
#include "module/conversion/document/SaveDocument.h"
#include "module/conversion/pages/ConvertLayouts.h"
#include "module/platform/HostAutomation.h"
#include "module/platform/folium/FoliumFrame.h"
#include "module/platform/folium/FoliumSession.h"
#include "module/platform/folium/FoliumTables.h"
#include "module/plotroute/ConverterState.h"
#include "module/text/fonts/HiddenTextFont.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/AcDbHostApplicationServices.h"
#include "runtime/cad/database/AcTransactionManager.h"
#include "runtime/cad/database/ObjectStore.h"
#include "runtime/cad/editor/CommandLine.h"
#include "runtime/cad/editor/SystemVariables.h"
#include "runtime/system/Check.h"
#include "runtime/system/ScopeExit.h"
#include "runtime/system/Window.h"
#include "runtime/system/WorkBudget.h"
#include "runtime/system/files/Files.h"

#include <optional>

namespace sheetwright {
namespace {

bool isDrawingSaved() {
    return QueryHostDocumentState(GetActiveDocument());
}

/// The result of a conversion that must not even begin.
std::optional<ConversionResult> reasonToStop(const PdfInteractor& interactor,
                                             const WTavenorPlotscribeX& server) {
    // An automation call whose layout names matched nothing is no error: it ends as Success, with
    // outputWritten still false.
    if (interactor.automation && interactor.layoutIds.empty() &&
        interactor.layoutMatchStatus == LayoutMatch::None)
        return ConversionResult::Success;
    // Automation calls and batches go past the checks below, which would put up a message box.
    if (interactor.automation || interactor.batchPrepared)
        return std::nullopt;

    // Both of these read the drawing's file, which would lack what is not saved.
    if (server.settings().attachSourceFile() && !isDrawingSaved()) {
        server.showMessage(TextId::SaveBeforeAttaching, MessageIcon::Information);
        return ConversionResult::Success;
    }
    if (!server.settings().modelAs2D() && !isDrawingSaved()) {
        server.showMessage(TextId::SaveBefore3D, MessageIcon::Stop);
        // Unlike the stop for an attachment, this one has a result of its own, 1, so the caller
        // can tell it from Success.
        return ConversionResult::NeedsSavedDrawing;
    }
    return std::nullopt;
}

/// A conversion from the moment that the host is touched. Its members put back what they change.
class Conversion {
public:
    Conversion(PDFCreator& creator, AcDbDatabase& database, const WTavenorPlotscribeX& server)
        : creator_(creator), interactor_(creator.interactor), database_(database), server_(server),
          transaction_(database) {}

    ConversionResult run() {
        SHEETWRIGHT_CHECK(PdfGiContext::forDatabase(&database_));
        // Declared before the other guards, so it runs after them: restoreHost() is done before
        // the context goes. adoptSettings() and the page steps reach that context through
        // CurrentPdfGiContext, so it must exist before they run.
        const ScopeExit destroyContext(DestroyDrawingContext);
        if (!OpenFoliumSession())
            return ConversionResult::LibraryNotStarted;
        if (const ConversionResult result = interactor_.exchangeSettings(database_);
            result != ConversionResult::Success)
            return result;
        if (interactor_.layoutIds.empty())
            return ConversionResult::NothingChosen;
        adoptSettings();

        EnableWindow(kHostMainWindow, false);
        // Covers an exception that writeDocumentInFrame() does not catch, which would otherwise
        // leave the host's window disabled. On the normal path it is dismissed and restoreHost()
        // is called by hand, because report() has to come after it: report() stores settings in
        // the drawing, and the abort must not take those back.
        ScopeExit restoreOnError([this] { restoreHost(); });
        const ConversionResult result = writeDocumentInFrame();
        restoreOnError.dismiss();
        restoreHost();
        report(result);
        return result;
    }

private:
    void adoptSettings() {
        PdfGiContext& context = *CurrentPdfGiContext;
        context.outputPath = interactor_.outputPath;
        context.createLinks = server_.settings().createLinks();
        context.pdfStandard = server_.settings().pdfStandard();
        context.hyperlinkBase = SummaryHyperlinkBase(database_);

        creator_.selectedLayouts = interactor_.layoutIds;
        creator_.applyLayerSelection(database_);
        // PDF/A-1 predates optional content.
        if (context.pdfStandard == PdfStandard::PdfA1)
            interactor_.layersRequested = false;
        // Cleared for each conversion, since the interactor outlives this one and report() prints
        // a notice when it is set.
        interactor_.layerRouteWarning = false;

        if (!interactor_.batchPrepared && server_.settings().jobRecordEnabled()) {
            // A record that the session already holds is kept, and only its clock is started
            // again.
            if (!creator_.jobRecord)
                creator_.jobRecord.emplace();
            creator_.jobRecord->startConversionClock();
        }
    }

    ConversionResult writeDocumentInFrame() {
        try {
            // The order of these locals matters, as they are destroyed in reverse. The font and
            // the cached resources are let go first, then the document is closed, and the frame
            // ends last. Library errors raised in between arrive below as FoliumError.
            const FoliumFrame frame;
            const DocumentHolder document{DocTree.newDoc()};
            CurrentPdfGiContext->setDocument(document.get());
            const ScopeExit forgetDocument([this] {
                creator_.hiddenTextFont = {};
                CurrentPdfGiContext->resourceCache.reset(nullptr);
            });
            const ConversionResult result = writePages(document.get());
            // Counted before the result is looked at, so a cancelled conversion also reports the
            // pages it got to. After a library error in writePages() the count stays 0.
            pageCount_ = DocTree.pageCount(document.get());
            return result == ConversionResult::Success ? finishAndSave(document.get()) : result;
        } catch (const FoliumError& error) {
            creator_.failureReason = error.what();
            return ConversionResult::LibraryError;
        }
    }

    ConversionResult writePages(folium::Document* document) {
        // A drawing that has no file yet counts with the size in a default FileInfo. The budget
        // lasts until this method returns, so it spans all layouts.
        const WorkBudget budget(fileInfo(database_.fileName()).value_or(FileInfo()).size,
                                database_.objectStore().size());
        UnlockLayers(database_);
        creator_.hiddenTextFont = CreateNotDefSpecialFont(document);
        if (interactor_.layersRequested)
            if (const ConversionResult result = WriteLayerOptionalContent(creator_);
                result != ConversionResult::Success)
                return result;
        ShowConversionStatusDialog(creator_.progress);
        return ConvertLayouts(creator_, database_, document);
    }

    ConversionResult finishAndSave(folium::Document* document) {
        // Ends the pages' changes to the drawing, so no step from here on may rely on them.
        // restoreHost() calls abort() again, which must therefore bear a second call.
        transaction_.abort();
        FinishDocument(creator_, document);
        WriteConformanceMetadata(document);

        creator_.progress.setStatusText(server_.strings().statusText(TextId::SavingDocument));
        const ConversionResult result = interactor_.batchCombine
                                            ? SaveIntoCombinedDocument(document, interactor_)
                                            : SavePdfDocument(document, interactor_.outputPath);
        creator_.outputWritten = result == ConversionResult::Success;
        // Shows 100 percent whatever the save returned. The answer is not used: a cancel that
        // arrives this late no longer changes the result.
        creator_.progress.advance(0, true);
        return result;
    }

    /// The abort takes back what the pages did to the drawing, so all that was learnt of it is stale too.
    void restoreHost() {
        transaction_.abort();
        // Set only if a page was plotted. Moving it out empties the session's pointer, and the
        // state itself is destroyed once the render modes are back.
        if (const std::unique_ptr<ConverterState> plotRoute = std::move(creator_.plotRouteState))
            SetViewportRenderModes(*plotRoute);
        creator_.viewportStates.restore();
        creator_.routeScan = {};
        creator_.layerGroups.clear();
        creator_.selectedLayouts.clear();
        EnableWindow(kHostMainWindow, true);
    }

    void report(ConversionResult result) {
        if (result == ConversionResult::Cancelled)
            creator_.progress.setStatusText(server_.strings().text(TextId::Cancelled));
        if (std::optional<ConversionJobRecord>& record = creator_.jobRecord) {
            record->setServerObjects(server_.statusDialog(), server_.settings());
            record->setOutputPath(interactor_.outputPath);
            record->setStatus(static_cast<std::int32_t>(result));
            record->setPageCount(pageCount_);
        }
        if (!interactor_.batchPrepared)
            server_.statusDialog().close();

        interactor_.storeSettingsInDrawing(database_);
        if (interactor_.layerRouteWarning && !interactor_.batchPrepared)
            acutPrintf(server_.strings().text(TextId::LayersKeptWireframe));
    }

    PDFCreator& creator_;
    PdfInteractor& interactor_;
    AcDbDatabase& database_;
    const WTavenorPlotscribeX& server_;
    int pageCount_ = 0;

    // Nobody is there to answer the host's own questions.
    ScopedSystemVariable noProxyNotice_{u"PROXYNOTICE", 0};
    // Both variables are declared before the transaction, so they get their old values back only
    // after it has ended.
    ScopedSystemVariable noPrompts_{u"EXPERT", 1};
    ScopedTransaction transaction_;
};

} // namespace

ConversionResult ConvertDrawingToPdf(PDFCreator& creator, AcDbDatabase* database) {
    const WTavenorPlotscribeX server;
    // Must come before reasonToStop(), whose Success would otherwise leave a true from an earlier
    // conversion in the same session.
    creator.outputWritten = false;
    if (const std::optional<ConversionResult> stop = reasonToStop(creator.interactor, server))
        return *stop;
    return Conversion(creator, database ? *database : acdbWorkingDatabase(), server).run();
}

} // namespace sheetwright

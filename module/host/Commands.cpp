#include "module/host/Commands.h"

#include "module/conversion/ConvertDrawingToPdf.h"
#include "module/conversion/PDFCreator.h"
#include "module/conversion/pages/RouteChoice.h"
#include "module/host/FailureText.h"
#include "module/host/automation/ServerRegistration.h"
#include "runtime/cad/database/AcDbHostApplicationServices.h"
#include "runtime/cad/editor/CommandLine.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/ScopeExit.h"
#include "runtime/system/Text.h"
#include "runtime/system/files/Path.h"
#include "runtime/system/process/Termination.h"

namespace sheetwright {
namespace {

/// What is done with the finished PDF. False after telling the user why that failed.
using HandOver = bool (*)(const WTavenorPlotscribeX& server, const PdfInteractor& settings);

ConversionResult convertOrStop(PDFCreator& session) {
    try {
        return ConvertDrawingToPdf(session, acdbHostApplicationServices()->workingDatabase());
    } catch (const std::exception&) {
        // Whatever broke off because the user stopped it, such as a file that is not to be finished, is the
        // stop.
        if (!isCancelRequested())
            throw;
        return ConversionResult::Cancelled;
    }
}

/// True when the PDF was written. Otherwise the user and the host have been told.
bool convertWorkingDrawing(PDFCreator& session) {
    const std::size_t errorsBefore = errorCount();
    ConversionResult result = convertOrStop(session);
    if (result == ConversionResult::Success && session.outputWritten)
        return true;

    // A cancel that comes after the last page shows as a failure to save. What was found on the way is of no
    // more use to whoever stopped it.
    if (isCancelRequested())
        result = ConversionResult::Cancelled;
    if (result == ConversionResult::Cancelled)
        takeWarnings();
    if (errorCount() == errorsBefore)
        reportError(ConversionFailureText(result, session));
    acedSetCommandOutcome(result == ConversionResult::Cancelled ? CommandOutcome::Cancelled
                                                                : CommandOutcome::Failed);
    return false;
}

void runConversionCommand(const char16_t* jobName, HandOver handOver) {
    const WTavenorPlotscribeX server;
    PDFCreator& session = GetConversionSession();
    const ScopeExit endSession(DeleteConversionSession);
    if (!convertWorkingDrawing(session))
        return;

    LogCommandJob(session, {.name = jobName});
    // The drawing is done, so what was found in it comes before the PDF's path.
    flushWarnings();
    reportOutput(NativePath(session.interactor.outputPath).str());
    if (!handOver(server, session.interactor))
        acedSetCommandOutcome(CommandOutcome::Failed);
}

bool showResult(const WTavenorPlotscribeX& server, const PdfInteractor& settings) {
    if (!settings.batchPrepared && server.settings().viewResult())
        server.application().showResult(settings.outputPath);
    return true;
}

bool mailResult(const WTavenorPlotscribeX& server, const PdfInteractor& settings) {
    const ui::MailResult result = server.application().mailDocument(settings.outputPath);
    if (result == ui::MailResult::Sent)
        return true;
    try {
        server.showMessage(MailFailureText(result), MessageIcon::Exclamation);
    } catch (const ComError&) {
        // The command fails all the same.
    }
    return false;
}

bool sendResultForReview(const WTavenorPlotscribeX& server, const PdfInteractor& settings) {
    return server.application().sendForReview(settings.outputPath);
}

} // namespace

void PdfCommand() {
    runConversionCommand(u"Create_Plotscribe_Menu", showResult);
}

void PdfMailCommand() {
    runConversionCommand(u"Create_Email_Plotscribe_Menu", mailResult);
}

void PdfReviewCommand() {
    runConversionCommand(u"Create_Review_Plotscribe_Menu", sendResultForReview);
}

void PdfSettingsCommand() {
    const WTavenorPlotscribeX server;
    server.settings().put(Setting::CompatibilityLevel, kCurrentCompatibilityLevel);
    server.application().showSettingsDialog(kHostProductCode);
}

void PdfElCommand() {
    const std::u16string word = toUpper(acedGetString().value_or(u""));
    if (word == u"_R")
        OfferAutomationObject();
    else if (word == u"_U")
        RevokeAutomationObject();
    else if (word == u"_C" && CurrentConversionSession && CurrentConversionSession->interactor.automation)
        convertWorkingDrawing(*CurrentConversionSession);
}

void PdfMethodCommand() {
    const int method = acedGetInt().value_or(0);
    if (method >= 0 && method <= static_cast<int>(RouteMethod::NeverPlot))
        ConversionMethod = static_cast<RouteMethod>(method);
}

void LogCommandJob(PDFCreator& session, JobCommandInfo command) {
    if (!session.jobRecord)
        return;
    ConversionJobRecord& record = *session.jobRecord;
    record.setCommandInfo(std::move(command));
    record.startSendClock();
    record.send(record.status(), u".dwg", record.outputPath(), record.pageCount());
}

} // namespace sheetwright

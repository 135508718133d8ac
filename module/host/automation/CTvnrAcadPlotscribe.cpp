/*
 * Lets another program convert the active drawing. CreatePDF moves its arguments into the server's
 * settings and a new conversion session, then sends the document a command that picks up that
 * session through CurrentConversionSession and does the work. Afterwards the match status is
 * handed back, the job is logged if the caller gave its details, and the session is deleted.
 * Late-bound callers come in through GetIDsOfNames and Invoke, which lead to the same method.
 */
#include "module/host/automation/CTvnrAcadPlotscribe.h"

#include "module/conversion/PDFCreator.h"
#include "module/conversion/document/Security.h"
#include "module/host/Commands.h"
#include "module/host/automation/ServerRegistration.h"
#include "module/platform/HostAutomation.h"
#include "module/platform/ui/IUiSecuritySettings.h"
#include "runtime/cad/database/AcDbHostApplicationServices.h"
#include "runtime/system/ScopeExit.h"
#include "runtime/system/Text.h"

#include <map>

namespace sheetwright {
namespace {

/// Puts the passwords of the settings back, so that a caller's do not encrypt later conversions.
class PasswordGuard {
public:
    // Has to be built before the caller's security settings are applied, or it would save the
    // caller's passwords instead of the earlier ones.
    explicit PasswordGuard(const IUiSettings& settings) : settings_(settings) {
        for (const Setting setting : {Setting::RequireOpenPassword, Setting::OpenPassword,
                                      Setting::RequirePermissionsPassword, Setting::PermissionsPassword})
            saved_[setting] = settings.get(setting);
    }
    PasswordGuard(const PasswordGuard&) = delete;
    PasswordGuard& operator=(const PasswordGuard&) = delete;
    ~PasswordGuard() {
        for (const auto& [setting, value] : saved_)
            settings_.put(setting, value);
    }

private:
    const IUiSettings& settings_;
    std::map<Setting, Variant> saved_;
};

struct OtherOptions {
    // Takes a bare number or an array. The array {0x200001, "A"} gives the flags for links and all
    // layouts, and "A" as the layouts. For an empty array `first` is the array itself, which holds
    // no number, so the flags stay 0.
    explicit OtherOptions(const Variant& value) {
        const auto* array = value.getIf<std::vector<Variant>>();
        const Variant& first = array && !array->empty() ? array->front() : value;
        if (const auto* number = first.getIf<std::int32_t>())
            flags = *number;
        if (array && array->size() > 1)
            layouts = (*array)[1];
    }

    std::int32_t flags = 0;
    Variant layouts;
};

// Writes its options either way, so a flag left out turns its option off instead of keeping the
// current setting. Two are inverted: measures are omitted, and the model is kept 2D, unless their
// flag is set. With 0x20040000 both standards are asked for, and PDF/A wins because it is tested
// first.
void applyFlags(const IUiSettings& settings, std::int32_t flags) {
    const auto has = [flags](CreatePdfFlags flag) { return (flags & flag) != 0; };
    settings.put(Setting::CompatibilityLevel, kCurrentCompatibilityLevel);
    settings.put(Setting::ViewResult, false);
    settings.put(Setting::PromptForFileName, false);
    settings.put(Setting::Property12, has(kSetProperty12));
    settings.put(Setting::AttachSourceFile, has(kAttachSource));
    settings.put(Setting::AddBookmarks, has(kAddBookmarks));
    settings.put(Setting::CreateLinks, has(kCreateLinks));
    settings.put(Setting::CreateLayers, has(kShowLayersPanel));
    settings.put(Setting::OmitMeasures, !has(kAddMeasures));
    settings.put(Setting::LayerSelectionMode,
                 has(kConvertAllLayers) ? LayerSelectionMode::All : LayerSelectionMode::None);
    settings.put(Setting::LayoutScope, has(kConvertAllLayouts) ? LayoutScope::All : LayoutScope::Current);
    settings.put(Setting::PdfStandard, has(kConformToPdfA)   ? PdfStandard::PdfA1
                                       : has(kConformToPdfE) ? PdfStandard::PdfE1
                                                             : PdfStandard::None);
    settings.put(Setting::ModelAs2D, !has(kConvertModelTo3D));
}

void requireTypeLibrary() {
    if (!IsTypeLibraryRegistered())
        throw ComError(TYPE_E_LIBNOTREGISTERED);
}

} // namespace

// The function-level try turns a ComError into its code for the caller; other exceptions pass
// through.
HResult CTvnrAcadPlotscribe::CreatePDF(std::u16string_view pdfFilePath, const Variant& security,
                                       const Variant& jobOption, const Variant& otherOptions,
                                       const Variant& logParams, const Variant& progressBar,
                                       std::int32_t* layoutMatch) try {
    const HostDocument document = GetActiveDocument();
    if (!document)
        return E_POINTER;
    // A progress object could call back, and conversions do not nest.
    if (CurrentConversionSession)
        return E_FAIL;
    const WTavenorPlotscribeX server;
    server.settings().put(Setting::Property73, false);

    // No object at all is accepted and gives a null pointer below; an object that lacks the
    // interface is refused before any password is touched.
    const auto securitySettings = security.toObject().query<IUiSecuritySettings>();
    if (security.toObject() && !securitySettings)
        return E_FAIL;
    const PasswordGuard passwords(server.settings());
    ApplySecuritySettings(server.settings(), securitySettings.get());

    PDFCreator& session = GetConversionSession();
    // Locals end in reverse order: the session goes first, then the passwords are restored, while
    // `server` still exists.
    const ScopeExit endSession(DeleteConversionSession);
    PdfInteractor& interactor = session.interactor;
    if (const auto* layers = jobOption.getIf<LayerSettings>())
        interactor.layerSettings = *layers;
    const OtherOptions options(otherOptions);
    interactor.applyLayoutSelection(acdbWorkingDatabase(), options.layouts);

    // When none of the named layouts exists no command is sent, yet the status and the job record
    // below are still dealt with.
    if (interactor.layoutMatchStatus != LayoutMatch::None) {
        if (options.flags != 0)
            applyFlags(server.settings(), options.flags);
        interactor.automation = true;
        interactor.outputPath = pdfFilePath;
        session.progress.setClientProgress(progressBar.toObject().query<IConversionProgress>());
        // The session must be complete by now, since the command reads it from
        // CurrentConversionSession and ignores one whose `automation` is false. The trailing space
        // ends the command's input.
        SendDocumentCommand(document, u"PDFEL _C ");
    }

    if (layoutMatch)
        *layoutMatch = static_cast<std::int32_t>(interactor.layoutMatchStatus);
    if (const auto* command = logParams.getIf<JobCommandInfo>())
        LogCommandJob(session, *command);
    return S_OK;
} catch (const ComError& error) {
    return error.code();
}

DispId CTvnrAcadPlotscribe::GetIDsOfNames(std::u16string_view name) {
    requireTypeLibrary();
    return equalsIgnoringCase(name, u"CreatePDF") ? kCreatePdfId : IDispatch::GetIDsOfNames(name);
}

Variant CTvnrAcadPlotscribe::Invoke(DispId member, InvokeKind kind, DispatchArguments arguments) {
    requireTypeLibrary();
    if (member != kCreatePdfId || kind != InvokeKind::Method)
        return IDispatch::Invoke(member, kind, arguments);
    std::int32_t layoutMatch = 0;
    // The six arguments follow the method's parameter order. The out parameter becomes the return
    // value, and a failing code is thrown as an error.
    throwIfFailed(CreatePDF(arguments[0].toText(), arguments[1], arguments[2], arguments[3], arguments[4],
                            arguments[5], &layoutMatch));
    return layoutMatch;
}

} // namespace sheetwright

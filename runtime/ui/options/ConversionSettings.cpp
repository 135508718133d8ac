/*
 * Turns the options into the map of numbered settings that the module starts from. `settingsFrom`
 * fills in the general ones and merges in the security settings, for which the password files are
 * read, so it can throw `FileError` and may wait for standard input. `standardOf` also serves the
 * batch dialog, which keeps both ways of converting to one reading of the option.
 */
#include "runtime/ui/options/ConversionSettings.h"

#include "runtime/system/RegistryKeys.h"
#include "runtime/system/Text.h"
#include "runtime/system/files/Files.h"
#include "runtime/ui/dialogs/Terminal.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>

namespace sheetwright::ui {
namespace {

/// The file may be a pipe, as when a shell feeds it from a password manager.
std::u16string readPassword(const std::string& path) {
    // No path means the option was not given. The empty result then turns the matching "require"
    // setting off.
    if (path.empty())
        return {};
    const bool isStandardInput = path == "-";
    // Standard input is never put into the pointer, because it would be closed at the end; for a
    // null pointer `fclose` is not called. The "e" keeps the open file from being inherited by
    // programs that are started meanwhile.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
        isStandardInput ? nullptr : std::fopen(path.c_str(), "re"), std::fclose);
    if (!isStandardInput && !file)
        throw FileError(path, errno);
    const std::string password = readLine(isStandardInput ? stdin : file.get()).value_or("");
    // An empty file gives no line and ends up here as well, so a path that was given yields a
    // password or an error, never an empty text.
    if (password.empty() || !isValidUtf8(password))
        throw FileError(isStandardInput ? "standard input" : path,
                        "expected a password, in UTF-8, on the first line");
    return fromUtf8(password);
}

LayoutScope layoutScopeOf(const Options& options) {
    // This comes first, so the current layout wins even when `ask` is set too.
    if (options.currentLayout)
        return LayoutScope::Current;
    return options.ask || !options.layouts.empty() ? LayoutScope::Dialog : LayoutScope::All;
}

/// Even the default needs the dialog, which keeps out the layers that a plot would not show.
LayerSelectionMode layerModeOf(const Options& options) {
    const bool choosesLayers = options.ask || !options.layers.empty() || !options.layerSet.empty();
    // `noLayers` alone gives None. Together with a named layer it still gives Dialog, since the
    // choice decides what is drawn even when no optional content is made.
    return options.noLayers && !choosesLayers ? LayerSelectionMode::None : LayerSelectionMode::Dialog;
}

ConversionSettings securitySettingsFrom(const Options& options) {
    // An action is allowed unless it is listed. The words below must be spelled as in the choices
    // of the "deny" row in the option table, or denying them would have no effect.
    const auto allows = [&](std::string_view action) {
        return std::ranges::count(options.denied, action) == 0;
    };
    // The order counts when both paths are "-": the open password is read from standard input
    // first.
    const std::u16string openPassword = readPassword(options.openPasswordFile);
    const std::u16string permissionsPassword = readPassword(options.permissionsPasswordFile);
    return {
        {Setting::CompatibilityLevel, kCurrentCompatibilityLevel},
        {Setting::SecurityLevel, kKeyLength128Bit},
        {Setting::PlainMetadata, false},
        {Setting::RequireOpenPassword, !openPassword.empty()},
        {Setting::OpenPassword, openPassword},
        {Setting::RequirePermissionsPassword, !permissionsPassword.empty()},
        {Setting::PermissionsPassword, permissionsPassword},
        {Setting::AllowPrinting, allows("print")},
        {Setting::AllowHighQualityPrinting, allows("high-quality-print")},
        {Setting::AllowChanges, allows("change")},
        {Setting::AllowCommenting, allows("comment")},
        {Setting::AllowFormFilling, allows("fill-forms")},
        {Setting::AllowAssembly, allows("assemble")},
        {Setting::AllowCopying, allows("copy")},
        {Setting::AllowAccessibility, allows("accessibility")},
        {Setting::Property75, false},
        {Setting::Property82, false},
        {Setting::Property83, u""},
    };
}

} // namespace

PdfStandard standardOf(const Options& options) {
    if (options.standard == "pdfa")
        return PdfStandard::PdfA1;
    return options.standard == "pdfe" ? PdfStandard::PdfE1 : PdfStandard::None;
}

ConversionSettings settingsFrom(const Options& options) {
    // Mind the sense of each setting: `CreateLayers` is the opposite of its option, while
    // `OmitMeasures` takes its option as it is.
    ConversionSettings settings{
        {Setting::PromptForFileName, options.ask},
        {Setting::ViewResult, options.view},
        {Setting::JobRecordEnabled, !options.jobLog.empty()},
        {Setting::JobOptionsName,
         std::u16string(standardOf(options) == PdfStandard::PdfA1 ? kArchivalJobOptions : u"Standard")},
        {Setting::LanguageFolder, u"enu"},
        {Setting::LayoutScope, static_cast<int>(layoutScopeOf(options))},
        {Setting::OmitModelLayout, options.noModel},
        {Setting::ModelAs2D, !options.model3D},
        {Setting::LayerSelectionMode, static_cast<int>(layerModeOf(options))},
        {Setting::CreateLayers, !options.noLayers},
        {Setting::PdfStandard, static_cast<int>(standardOf(options))},
        {Setting::CreateLinks, !options.noLinks},
        {Setting::ConvertLinks, !options.noLinks},
        {Setting::AddBookmarks, !options.noBookmarks},
        {Setting::OmitMeasures, options.noMeasure},
        {Setting::IncludeCustomProperties, !options.noProperties},
        {Setting::AttachSourceFile, options.attachSource},
        {Setting::Property12, false},
        {Setting::Property73, false},
    };
    // `merge` adds only keys that are not there yet, so a setting listed in both places would keep
    // the value from above.
    settings.merge(securitySettingsFrom(options));
    return settings;
}

} // namespace sheetwright::ui

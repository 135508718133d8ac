/*
 * Answers the calls that the module makes on the application object and on the smaller objects it
 * hands out. Each `Invoke` picks its work by member number, reads the arguments by position and
 * leaves unknown members to `ServerObject`. The dialogs and hand-overs do the real work; this code
 * converts arguments and results. The objects share one state, so a setting written through one is
 * seen by the others.
 */
#include "runtime/ui/objects/Application.h"

#include "runtime/system/Window.h"
#include "runtime/system/files/Folders.h"
#include "runtime/system/files/Path.h"
#include "runtime/ui/Texts.h"
#include "runtime/ui/dialogs/ConversionDialog.h"
#include "runtime/ui/dialogs/HandOver.h"
#include "runtime/ui/dialogs/MenuFiles.h"
#include "runtime/ui/dialogs/OutputQuestion.h"
#include "runtime/ui/options/SettingsFile.h"

#include <cstdio>

namespace sheetwright::ui {
namespace {

// Gives clients the texts by number; both of its members look in the same table.
class Strings : public ServerObject {
public:
    using ServerObject::ServerObject;

    Variant Invoke(DispId member, InvokeKind kind, DispatchArguments arguments) override {
        switch (StringsMember{member}) {
        case StringsMember::Text:
        case StringsMember::StatusText:
            return textOf(TextId{arguments[0].toInt()});
        }
        return ServerObject::Invoke(member, kind, arguments);
    }
};

class Settings : public ServerObject {
public:
    using ServerObject::ServerObject;

    Variant Invoke(DispId member, InvokeKind kind, DispatchArguments arguments) override {
        // The member number is itself the key of the setting, so a setting can be reached exactly
        // when the map in the state has an entry for it.
        const auto setting = state_->settings.find(Setting{member});
        if (setting == state_->settings.end())
            return ServerObject::Invoke(member, kind, arguments);
        // A reference, so that the assignments below change the shared map and not a copy. Any
        // kind of call other than a property put reads the value.
        Variant& value = setting->second;
        if (kind != InvokeKind::PropertyPut)
            return value;

        // A setting keeps its type, whatever a client writes.
        if (value.getIf<bool>())
            value = arguments[0].toBool();
        else if (value.getIf<std::int32_t>())
            value = arguments[0].toInt();
        else
            value = arguments[0].toText();
        return {};
    }
};

class PrintSupport : public ServerObject {
public:
    using ServerObject::ServerObject;

    Variant Invoke(DispId member, InvokeKind kind, DispatchArguments arguments) override {
        // The result is an integer, 1 when the folder exists and 0 when not, rather than a
        // boolean.
        if (PrintSupportMember{member} != PrintSupportMember::IsPrinterReady)
            return ServerObject::Invoke(member, kind, arguments);
        // The printer is built in; all it can lack is a folder for its files.
        return static_cast<std::int32_t>(applicationDataFolder().has_value());
    }
};

/// The array behind an argument passed by reference; empty when there is none.
template <class Record>
std::vector<Record> recordsIn(const Variant& argument) {
    // Both a null pointer and an empty value behind it count as no records, so callers need not
    // tell them apart.
    const Variant* value = argument.get<Variant*>();
    return value && !value->isEmpty() ? value->get<std::vector<Record>>() : std::vector<Record>();
}

std::u16string writeIcon(ToolbarIcon icon, std::u16string_view folder, std::u16string_view name) {
    const std::u16string path = joinPath(folder, name);
    // An empty path tells the client that there is no icon; a path is given only after the file
    // was written.
    return writeToolbarIcon(icon, path) ? path : u"";
}

} // namespace

Variant Application::Invoke(DispId member, InvokeKind kind, DispatchArguments arguments) {
    switch (ApplicationMember{member}) {
    case ApplicationMember::ConnectHost:
        // Product texts arrive in two parts here and in one in `ApplicationInfo`. Both write the
        // same field, so the later call wins.
        state_->hostProduct = arguments[0].toText() + arguments[1].toText();
        return S_OK;
    case ApplicationMember::Strings:
        // The new object gets this object's state, not one of its own; otherwise settings changed
        // through it would be lost to the rest.
        return makeComObject<Strings>(kStringsIid, state_);
    case ApplicationMember::Settings:
        return makeComObject<Settings>(kSettingsIid, state_);
    case ApplicationMember::PrintSupport:
        return makeComObject<PrintSupport>(kPrintSupportIid, state_);
    case ApplicationMember::MetadataPacket:
        return u"";
    case ApplicationMember::ShowSettingsDialog:
        showSettingsDialog();
        return true;
    case ApplicationMember::RunConversionDialog:
        return static_cast<std::int32_t>(runConversionDialog(arguments));
    case ApplicationMember::AskOutputPath:
        // In a batch the output option names a folder, which is part of the proposal already.
        return askOutputPath(arguments[3].toText(),
                             arguments[0].toInt() == kBatchWindow ? "" : options().output,
                             arguments[2].toBool());
    case ApplicationMember::AskBatchOutput:
        // The first and third arguments form the proposal, used when the combine option is empty.
        // The last argument is false, so the user is not asked.
        return askOutputPath(joinPath(arguments[0].toText(), arguments[2].toText()), options().combine,
                             false);
    case ApplicationMember::ShowResult:
        return viewDocument(options(), arguments[0].toText());
    case ApplicationMember::MailDocument: {
        // The client gets two answers: the exact code through the pointer in the third argument,
        // which must be there, and as the return value whether the mail was sent.
        const MailResult result = mailDocument(options(), arguments[0].toText());
        *arguments[2].get<std::int32_t*>() = static_cast<std::int32_t>(result);
        return result == MailResult::Sent;
    }
    case ApplicationMember::SendForReview:
        return sendForReview(options(), arguments[0].toText());
    case ApplicationMember::WriteMenuFile:
        return writeMenuFile(arguments[1].toText());
    case ApplicationMember::IconPath:
        return writeIcon(ToolbarIcon{arguments[0].toInt()}, arguments[1].toText(), arguments[2].toText());
    }
    return ServerObject::Invoke(member, kind, arguments);
}

// Asks for layouts and then layers, and writes the choices through the pointers in the arguments.
// The result code decides: after a cancel at the layers, the layout selection has already been
// written.
ConversionDialogResult Application::runConversionDialog(DispatchArguments arguments) const {
    // Positions in the argument list, counted from 0, so the order must stay that of the call.
    enum {
        kLayoutRecords,
        kLayoutSelection,
        kLayerRecords,
        kStoredSettings,
        kPredefinedSets,
        kLayerSettings
    };

    // A null pointer means that the client wants no layout choice, and the question is left out.
    if (Variant* selection = arguments[kLayoutSelection].get<Variant*>()) {
        const auto layouts = chooseLayouts(recordsIn<LayoutRecord>(arguments[kLayoutRecords]), options());
        if (!layouts)
            return ConversionDialogResult::Cancel;
        *selection = *layouts;
    }
    Variant* layerSettings = arguments[kLayerSettings].get<Variant*>();
    // Layers are chosen only when there is a place for the result and a list to choose from.
    if (layerSettings && arguments[kLayerRecords].get<Variant*>()) {
        const auto layers = chooseLayers({recordsIn<LayerRecord>(arguments[kLayerRecords]),
                                          recordsIn<LayoutLayersRecord>(arguments[kPredefinedSets]),
                                          recordsIn<StoredSettingsRecord>(arguments[kStoredSettings])},
                                         options());
        if (!layers)
            return ConversionDialogResult::Cancel;
        *layerSettings = *layers;
    }
    // `noLayers` changes only this code; the layer choice above is made and written all the same.
    return options().noLayers ? ConversionDialogResult::ConvertWithoutLayers
                              : ConversionDialogResult::Convert;
}

void Application::showSettingsDialog() const {
    const SettingsFile file;
    // With no changes given, the current settings go to standard output, as a result that can be
    // redirected; otherwise the changes are stored and nothing is printed here.
    if (options().settingChanges.empty())
        std::fputs(file.describe().c_str(), stdout);
    else
        file.change(options().settingChanges);
}

Variant ApplicationInfo::Invoke(DispId member, InvokeKind kind, DispatchArguments arguments) {
    // Only one member is handled here, the one that records the host's product for the shared
    // state.
    if (ApplicationInfoMember{member} != ApplicationInfoMember::SetHostProduct)
        return ServerObject::Invoke(member, kind, arguments);
    state_->hostProduct = arguments[0].toText();
    return {};
}

} // namespace sheetwright::ui

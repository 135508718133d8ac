#include "module/host/menus/Menus.h"

#include "module/host/menus/MenuFolder.h"
#include "module/platform/HostAutomation.h"
#include "module/platform/OutsidePaths.h"
#include "module/platform/ui/WTavenorPlotscribeX.h"
#include "runtime/cad/editor/SystemVariables.h"
#include "runtime/cad/editor/Workspace.h"
#include "runtime/system/Text.h"
#include "runtime/system/files/Files.h"
#include "runtime/system/files/OutputFile.h"

namespace sheetwright {
namespace {

constexpr std::u16string_view kMenuGroupName = u"TAVENOR_PDF";
constexpr std::size_t kBatchEntryIndex = 4;

// The values of SDI with which an application forces single-document mode.
constexpr int kForcedSingleDocument = 2;
constexpr int kChosenAndForcedSingleDocument = 3;

constexpr std::pair<ui::ToolbarIcon, std::u16string_view> kServerIcons[] = {
    {ui::ToolbarIcon::Convert, u"PDFC.BMP"},
    {ui::ToolbarIcon::ConvertLarge, u"PDFCL.BMP"},
    {ui::ToolbarIcon::Review, u"PDFR.BMP"},
    {ui::ToolbarIcon::ReviewLarge, u"PDFRL.BMP"},
};

constexpr std::u16string_view kCopiedBitmaps[] = {u"PDFC.BMP",  u"PDFCL.BMP", u"PLSC.BMP",
                                                  u"PLSCL.BMP", u"PDFR.BMP",  u"PDFRL.BMP"};

template <class Action>
void ignoringErrors(Action action) {
    try {
        action();
    } catch (const std::exception&) {
        // A menu is a convenience, and never a reason not to load.
    }
}

Workspace& workspace() {
    return GetHostApplicationDispatch()->workspace();
}

std::optional<std::u16string> prepareMenuFile(const IUiApplication& server, const std::u16string& folder) {
    const std::u16string stem = joinPath(folder, u"Sheetwright");
    for (const char16_t* compiled : {u".mnc", u".mns", u".mnr"})
        removeFile(stem + compiled);
    const std::u16string menuFile = stem + u".mnu";
    return server.writeMenuFile(menuFile) ? std::optional(menuFile) : std::nullopt;
}

/// The host looks for a button's bitmaps on its support path.
void provideToolbarIcons(const IUiApplication& server, const std::u16string& folder) {
    for (const auto& [icon, name] : kServerIcons)
        server.iconPath(icon, folder, name);

    const std::u16string supportPath = GetHostSupportPath();
    const std::u16string supportFolder = supportPath.substr(0, supportPath.find(u';'));
    if (supportFolder.empty())
        return;
    for (const std::u16string_view name : kCopiedBitmaps)
        if (const std::u16string source = joinPath(folder, name); isRegularFile(source))
            ignoringErrors([&] { copyFile(source, joinPath(supportFolder, name)); });
}

void loadMenuGroup(const std::u16string& menuFile) {
    MenuGroup& group = workspace().loadMenuGroup(menuFile);
    workspace().insertInMenuBar(group, 0, std::ssize(workspace().menuBar()) - 1);
    group.toolbars.at(0).items.at(0).setBitmaps(u"PDFC.BMP", u"PDFCL.BMP");
    group.toolbars.at(0).items.at(1).setBitmaps(u"PDFR.BMP", u"PDFRL.BMP");
}

/// The expression that runs a command with one argument, which may be any text.
std::u16string commandExpression(std::u16string_view command, std::u16string_view argument) {
    std::u16string expression = u"(command \"" + std::u16string(command) + u"\" \"";
    for (const char16_t character : argument) {
        if (isPathSeparator(character))
            expression += character;
        else if (character == u'"')
            expression += u'\\';
        expression += character;
    }
    return expression + u"\")";
}

/// File dialogs are off meanwhile, or the host would ask for the file.
void queueRibbon() {
    const std::optional<Resbuf> fileDialogs = acedGetVar(u"FILEDIA");
    const std::u16string library =
        InConverterFolder(u"\\..\\Plotscribe\\AutoCAD\\2014\\64\\SheetwrightRibbon.dll");
    workspace().queueExpression(commandExpression(u"_filedia", u"0"));
    workspace().queueExpression(commandExpression(u"_netload", library));
    workspace().queueExpression(
        commandExpression(u"_filedia", fileDialogs && fileDialogs->integer() == 0 ? u"0" : u"1"));
}

} // namespace

void UnloadStaleMenuGroup() {
    ignoringErrors([] { workspace().unloadMenuGroup(kMenuGroupName); });
}

void InstallMenus() {
    ignoringErrors([] {
        const WTavenorPlotscribeX server;
        const auto folder = GetUserMenuFolder();
        const auto menuFile = folder ? prepareMenuFile(server.application(), *folder) : std::nullopt;
        if (!menuFile)
            return;
        provideToolbarIcons(server.application(), *folder);
        ignoringErrors([&] { loadMenuGroup(*menuFile); });
        queueRibbon();
    });
}

void DisableMenuEntryForSdi() {
    ignoringErrors([] {
        MenuGroup* group = CanSwitchToMultiDocument() ? nullptr : workspace().findMenuGroup(kMenuGroupName);
        if (group)
            group->menus.at(0).items.at(kBatchEntryIndex).enabled = false;
    });
}

bool CanSwitchToMultiDocument() {
    const int mode = GetDocumentVariable(GetActiveDocument(), u"SDI").toInt();
    return mode != kForcedSingleDocument && mode != kChosenAndForcedSingleDocument;
}

} // namespace sheetwright

/*
 * Connects the module with its host. The host calls the entry point with a message: initialization
 * registers the commands, menus, reactor and graphics classes, and unloading takes back the
 * commands, the automation object, the Folium session, the menu folder and the reactor. The
 * command table ties the typed names to their handlers. RegisterModuleLibrary has to run first,
 * since it makes the entry point known to the loader.
 */
#include "module/host/Module.h"

#include "module/capture/draw/ModuleClass.h"
#include "module/conversion/pages/RouteChoice.h"
#include "module/host/Commands.h"
#include "module/host/automation/ServerRegistration.h"
#include "module/host/batch/BatchCommand.h"
#include "module/host/menus/MenuFolder.h"
#include "module/host/menus/Menus.h"
#include "module/platform/folium/FoliumSession.h"
#include "runtime/cad/editor/AcEdCommandStack.h"
#include "runtime/cad/editor/AcEditor.h"
#include "runtime/cad/editor/AcRxDynamicLinker.h"
#include "runtime/cad/rx/AcRxRegistry.h"
#include "runtime/system/process/Library.h"

#include <memory>

namespace sheetwright {
namespace {

constexpr std::u16string_view kCommandGroup = u"TVNR_PLSC_COMMANDS";

struct Command {
    std::u16string_view localName;
    void (*handler)();
    AcEdCommandFlags flags = ACRX_CMD_MODAL;

    // "PDF" becomes "TVNR_PDF"; the prefix keeps the global name apart from another module's
    // command of the same local name.
    std::u16string globalName() const { return u"TVNR_" + std::u16string(localName); }
};

// PDFBATCH runs in the application's context, as it opens and closes documents itself; the others
// are modal commands in the current document.
constexpr Command kCommands[] = {
    {u"PDF", PdfCommand},
    {u"PDFMAIL", PdfMailCommand},
    {u"PDFREVIEW", PdfReviewCommand},
    {u"PDFBATCH", PdfBatchCommand, ACRX_CMD_SESSION},
    {u"PDFBATCHINTERNAL", PdfBatchInternalCommand},
    {u"PDFSETTINGS", PdfSettingsCommand},
    {u"PDFEL", PdfElCommand},
    {u"PDFMETHOD", PdfMethodCommand},
};

/// Waits for the first drawing, since only then is it known whether the host can hold several.
class EditorReactor final : public AcEditorReactor {
public:
    EditorReactor() { acedEditor().addReactor(this); }
    ~EditorReactor() override { acedEditor().removeReactor(this); }

    // The object only unregisters here and is not freed, since it is still running its own
    // callback; unloading frees it.
    void databaseConstructed(AcDbDatabase*) override {
        DisableMenuEntryForSdi();
        acedEditor().removeReactor(this);
    }
};

std::unique_ptr<EditorReactor> editorReactor;

void registerCommands() {
    UnloadStaleMenuGroup();
    InstallMenus();
    for (const Command& command : kCommands)
        acedRegCmds().addCommand(kCommandGroup, command.globalName(), command.localName, command.flags,
                                 command.handler);
}

void initializeModule(void* packet) {
    // Without the unlock the host would not let the module be unloaded; the next call tells it
    // that the module copes with several open drawings.
    acrxDynamicLinker().unlockApplication(packet);
    acrxDynamicLinker().registerAppMDIAware(packet);
    ConversionMethod = RouteMethod::PerLayout;
    registerCommands();
    editorReactor = std::make_unique<EditorReactor>();
    RegisterGraphicsClasses();
    // The class tree is rebuilt only after the new classes are registered, or they would be
    // missing from it.
    acrxBuildClassHierarchy();
}

void unloadModule() {
    acedRegCmds().removeGroup(kCommandGroup);
    // A client must not be handed an object whose commands are gone.
    RevokeAutomationObject();
    CloseFoliumSession();
    DeleteUserMenuFolder();
    editorReactor.reset();
}

// Messages other than these three need no work and get the same kRetOK.
AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* packet) {
    if (message == AcRx::kInitAppMsg)
        initializeModule(packet);
    else if (message == AcRx::kUnloadAppMsg)
        unloadModule();
    else if (message == AcRx::kLoadDwgMsg)
        DisableMenuEntryForSdi();
    return AcRx::kRetOK;
}

int acrxGetApiVersion() {
    return kAcRxApiVersion;
}

} // namespace

void RegisterModuleLibrary() {
    registerBuiltInLibrary(kModuleFileName, {{"acrxEntryPoint", &acrxEntryPoint},
                                             {"acrxGetApiVersion", &acrxGetApiVersion},
                                             {"DllCanUnloadNow", &DllCanUnloadNow},
                                             {"DllGetClassObject", &DllGetClassObject},
                                             {"DllRegisterServer", &DllRegisterServer},
                                             {"DllUnregisterServer", &DllUnregisterServer}});
}

} // namespace sheetwright

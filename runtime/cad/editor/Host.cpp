#include "runtime/cad/editor/Host.h"

#include "runtime/cad/editor/AcApDocument.h"
#include "runtime/cad/editor/AcEdCommandStack.h"
#include "runtime/cad/editor/AcEditor.h"
#include "runtime/cad/editor/AcRxDynamicLinker.h"
#include "runtime/cad/editor/SystemVariables.h"
#include "runtime/cad/editor/Workspace.h"
#include "runtime/cad/editor/automation/HostAutomation.h"
#include "runtime/cad/editor/sheetsets/SheetSetManager.h"
#include "runtime/cad/editor/views/ViewCommands.h"
#include "runtime/cad/rx/AcRxRegistry.h"
#include "runtime/system/com/ClassTable.h"
#include "runtime/system/process/Library.h"

namespace sheetwright {
namespace {

constexpr std::u16string_view kHostCommandGroup = u"HOST";

} // namespace

Host::Host() {
    acrxSysRegistry().atPut(u"DynamicLinker", &acrxDynamicLinker());
    acrxSysRegistry().atPut(u"ACAD_REGISTERED_COMMANDS", &acedRegCmds());
    acrxSysRegistry().atPut(u"AcEditor", &acedEditor());
    registerBuiltInLibrary(kHostModuleName, {{"AcadGetIDispatch", &AcadGetIDispatch}});
    registerComClass(IAcSmSheetSetMgr::kClassId, u"", makeSheetSetManager);
    addViewCommands(kHostCommandGroup);
    acDocManagerPtr()->newDocument();
}

Host::~Host() {
    acrxDynamicLinker().unloadAllModules();
    acDocManagerPtr()->closeAllDocuments();
    acedRegCmds().removeGroup(kHostCommandGroup);
    unregisterComClass(IAcSmSheetSetMgr::kClassId);
    resetSystemVariables();
    hostWorkspace() = {};
}

} // namespace sheetwright

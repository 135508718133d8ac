/*
 * Registers the COM classes through which the module reaches the user interface, and takes them
 * away again. The constructor checks the options, builds one shared state from them and registers
 * a factory for each row of the class table. An object created later gets that same state, so what
 * one object stores there the others see. The destructor walks the same table.
 */
#include "runtime/ui/Server.h"

#include "runtime/system/com/ClassTable.h"
#include "runtime/ui/objects/Application.h"
#include "runtime/ui/objects/BatchDialog.h"
#include "runtime/ui/objects/BatchProgress.h"
#include "runtime/ui/objects/StatusDialog.h"
#include "runtime/ui/protocol/Classes.h"

namespace sheetwright::ui {
namespace {

template <class Object>
ComPtr<IUnknown> make(const Guid& iid, const std::shared_ptr<ServerState>& state) {
    return makeComObject<Object>(iid, state);
}

// A row ties a class id to a factory. The factories share one signature, so that a plain table can
// hold them whatever class they make.
struct OfferedClass {
    Guid classId;
    ServerClass name;
    ComPtr<IUnknown> (*make)(const Guid& iid, const std::shared_ptr<ServerState>& state);
};

constexpr OfferedClass kClasses[] = {
    {"{5B1E7C40-8D52-4A6F-9E13-7C2A90F4D601}", kApplicationInfoClass, make<ApplicationInfo>},
    {"{5B1E7C40-8D52-4A6F-9E13-7C2A90F4D602}", kApplicationClass, make<Application>},
    {"{5B1E7C40-8D52-4A6F-9E13-7C2A90F4D603}", kStatusDialogClass, make<StatusDialog>},
    {"{5B1E7C40-8D52-4A6F-9E13-7C2A90F4D604}", kBatchProgressClass, make<BatchProgress>},
    {"{5B1E7C40-8D52-4A6F-9E13-7C2A90F4D607}", kBatchClass, make<BatchDialog>},
    // Clients hold these two but call nothing on them; the application object runs the dialog.
    {"{5B1E7C40-8D52-4A6F-9E13-7C2A90F4D605}", kLayerDialogClass, make<ServerObject>},
    {"{5B1E7C40-8D52-4A6F-9E13-7C2A90F4D606}", kLayoutDialogClass, make<ServerObject>},
};

} // namespace

Server::Server(const Options& options) {
    // This comes before any registration: when it throws, the destructor does not run, and there
    // must be nothing for it to undo.
    checkOptions(options);
    const auto state = std::make_shared<ServerState>(ServerState{options, settingsFrom(options)});
    // The factories keep a reference to their row, which is valid because the table has static
    // storage, and a share of the state, which thus outlives this constructor.
    for (const OfferedClass& offered : kClasses)
        registerComClass(offered.classId, offered.name.progId,
                         [&offered, state] { return offered.make(offered.name.iid, state); });
}

Server::~Server() {
    for (const OfferedClass& offered : kClasses)
        unregisterComClass(offered.classId);
}

} // namespace sheetwright::ui

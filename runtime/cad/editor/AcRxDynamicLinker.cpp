#include "runtime/cad/editor/AcRxDynamicLinker.h"

#include "runtime/cad/editor/AcApDocument.h"
#include "runtime/system/Text.h"
#include "runtime/system/files/Path.h"

#include <algorithm>

namespace sheetwright {

RX_DEFINE_CLASS(AcRxDynamicLinker, AcRxObject, u"");

std::list<AcRxDynamicLinker::Module>::const_iterator
AcRxDynamicLinker::find(std::u16string_view fileName) const {
    return std::ranges::find_if(modules_, [&](const Module& module) {
        return equalsIgnoringCase(module.fileName, PathFindFileNameW(fileName));
    });
}

bool AcRxDynamicLinker::isModuleLoaded(std::u16string_view fileName) const {
    return find(fileName) != modules_.end();
}

bool AcRxDynamicLinker::loadModule(std::u16string_view fileName) {
    if (isModuleLoaded(fileName))
        return true;
    const Library library = Library::load(fileName);
    auto* const entryPoint = library.find<AcRxEntryPoint>("acrxEntryPoint");
    auto* const apiVersion = library.find<AcRxGetApiVersion>("acrxGetApiVersion");
    if (!entryPoint || !apiVersion || apiVersion() != kAcRxApiVersion)
        return false;

    modules_.push_back({std::u16string(PathFindFileNameW(fileName)), library, entryPoint});
    Module& module = modules_.back();
    if (entryPoint(AcRx::kInitAppMsg, &module) != AcRx::kRetOK) {
        modules_.erase(find(fileName));
        return false;
    }
    if (acDocManagerPtr()->curDocument())
        entryPoint(AcRx::kLoadDwgMsg, &module);
    return true;
}

void AcRxDynamicLinker::unload(std::list<Module>::const_iterator module) {
    module->entryPoint(AcRx::kUnloadAppMsg, const_cast<Module*>(&*module));
    modules_.erase(module);
}

bool AcRxDynamicLinker::unloadModule(std::u16string_view fileName) {
    const auto module = find(fileName);
    if (module == modules_.end() || module->isLocked)
        return false;
    unload(module);
    return true;
}

void AcRxDynamicLinker::unloadAllModules() {
    while (!modules_.empty())
        unload(std::prev(modules_.end()));
}

void AcRxDynamicLinker::unlockApplication(void* packet) {
    static_cast<Module*>(packet)->isLocked = false;
}

void AcRxDynamicLinker::registerAppMDIAware(void* packet) {
    static_cast<Module*>(packet)->isMdiAware = true;
}

bool AcRxDynamicLinker::forcesSingleDocument() const {
    return !std::ranges::all_of(modules_, &Module::isMdiAware);
}

void AcRxDynamicLinker::sendToAll(AcRx::AppMsgCode message) {
    for (Module& module : modules_)
        module.entryPoint(message, &module);
}

AcRxDynamicLinker& acrxDynamicLinker() {
    static AcRxDynamicLinker linker;
    return linker;
}

} // namespace sheetwright

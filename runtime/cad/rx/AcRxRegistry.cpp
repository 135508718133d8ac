#include "runtime/cad/rx/AcRxRegistry.h"

#include <cstdio>
#include <cstdlib>
#include <list>

namespace sheetwright {
namespace {

struct ModuleClass {
    ModuleClass(std::u16string_view className, std::u16string_view parent, AcRxOperations operations)
        : name(className), parentName(parent), rxClass(name, acrxFindClass(parent), u"", operations) {}

    std::u16string name;
    std::u16string parentName;
    AcRxClass rxClass;
};

std::list<ModuleClass>& moduleClasses() {
    static std::list<ModuleClass> classes;
    return classes;
}

} // namespace

RX_DEFINE_CLASS(AcRxDictionary, AcRxObject, u"");

AcRxObject* AcRxDictionary::at(std::u16string_view key) const {
    const auto entry = entries_.find(key);
    return entry == entries_.end() ? nullptr : entry->second;
}

void AcRxDictionary::atPut(std::u16string_view key, AcRxObject* object) {
    entries_[std::u16string(key)] = object;
}

AcRxDictionary& acrxClassDictionary() {
    static AcRxDictionary classes;
    return classes;
}

AcRxDictionary& acrxSysRegistry() {
    static AcRxDictionary registry = [] {
        AcRxDictionary services;
        services.atPut(u"ClassDictionary", &acrxClassDictionary());
        return services;
    }();
    return registry;
}

AcRxClass* acrxFindClass(std::u16string_view name) {
    return static_cast<AcRxClass*>(acrxClassDictionary().at(name));
}

AcRxClass* newAcRxClass(std::u16string_view name, std::u16string_view parentName,
                        std::unique_ptr<AcRxObject> (*create)()) {
    return &moduleClasses().emplace_back(name, parentName, AcRxOperations{.create = create}).rxClass;
}

void acrxBuildClassHierarchy() {
    for (ModuleClass& added : moduleClasses())
        added.rxClass.setParent(acrxFindClass(added.parentName));
}

void acrx_abort(std::string_view message) {
    std::fprintf(stderr, "sheetwright: fatal: %.*s\n", static_cast<int>(message.size()), message.data());
    std::abort();
}

} // namespace sheetwright

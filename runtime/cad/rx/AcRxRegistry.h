// The system registry, where a module finds the host's services and classes by name, and the calls with which
// it adds classes of its own.
#pragma once

#include "runtime/cad/rx/AcRxObject.h"

#include <map>
#include <string>
#include <string_view>

namespace sheetwright {

/// Names objects that others own.
class AcRxDictionary final : public AcRxObject {
    RX_DECLARE_CLASS(AcRxDictionary);

public:
    AcRxObject* at(std::u16string_view key) const;
    void atPut(std::u16string_view key, AcRxObject* object);

private:
    std::map<std::u16string, AcRxObject*, std::less<>> entries_;
};

/// Holds "ClassDictionary" and, once the editor runs, its services.
AcRxDictionary& acrxSysRegistry();
AcRxDictionary& acrxClassDictionary();

/// The class of that name in the class dictionary, or null.
AcRxClass* acrxFindClass(std::u16string_view name);

/// Registers a class while the program runs. It stays for the life of the process, and knows its ancestors
/// once acrxBuildClassHierarchy() has run if its parent is registered later.
AcRxClass* newAcRxClass(std::u16string_view name, std::u16string_view parentName,
                        std::unique_ptr<AcRxObject> (*create)() = nullptr);
void acrxBuildClassHierarchy();

/// Ends the process after a fault that nothing can mend.
[[noreturn]] void acrx_abort(std::string_view message);

} // namespace sheetwright

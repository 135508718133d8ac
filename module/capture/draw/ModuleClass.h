// Run-time classes that the module adds to the host's when it is loaded.
#pragma once

#include "runtime/cad/rx/AcRxObject.h"
#include "runtime/cad/rx/AcRxRegistry.h"

namespace sheetwright {

/// The base of such a class, which gives its name as `kClassName`. The host can create its objects if it
/// has a default constructor.
template <class Self, class Parent>
class ModuleClass : public Parent {
public:
    /// Null until the class is registered.
    static AcRxClass* desc() {
        if (!rxClass_)
            rxClass_ = acrxFindClass(Self::kClassName);
        return rxClass_;
    }

    static void rxInit() {
        const AcRxClass* registered = acrxFindClass(Self::kClassName);
        if (!registered)
            rxClass_ = newAcRxClass(Self::kClassName, Parent::desc()->name(), factory());
        else if (registered != desc())
            acrx_abort("Class mismatch");
    }

    AcRxClass* isA() const override { return desc(); }

private:
    static auto factory() -> std::unique_ptr<AcRxObject> (*)() {
        if constexpr (std::is_default_constructible_v<Self>)
            return []() -> std::unique_ptr<AcRxObject> { return std::make_unique<Self>(); };
        else
            return nullptr;
    }

    static inline AcRxClass* rxClass_ = nullptr;
};

/// Registers the module's seven classes of the graphics interface.
void RegisterGraphicsClasses();

} // namespace sheetwright

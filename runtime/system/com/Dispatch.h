// Late-bound calls: a member is chosen by its dispatch identifier and the arguments travel as variants.
#pragma once

#include "runtime/system/com/ComPtr.h"
#include "runtime/system/com/Variant.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace sheetwright {

using DispId = std::int32_t;

enum class InvokeKind { Method = 1, PropertyGet = 2, PropertyPut = 4 };

/// The arguments of a call, in the order in which the member declares them.
class DispatchArguments {
public:
    DispatchArguments() = default;
    DispatchArguments(std::span<const Variant> values) : values_(values) {}

    std::size_t size() const { return values_.size(); }

    const Variant& operator[](std::size_t index) const {
        if (index >= values_.size())
            throw ComError(DISP_E_BADPARAMCOUNT);
        return values_[index];
    }

private:
    std::span<const Variant> values_;
};

/// Also the base of dual interfaces, whose own members are ordinary virtual functions. Those that
/// nothing calls late-bound need not override anything here. A failure is raised as a `ComError`.
class IDispatch : public IUnknown {
public:
    static constexpr Guid kDispatchIid{"{00020400-0000-0000-C000-000000000046}"};
    static constexpr Guid kIid = kDispatchIid;

    virtual DispId GetIDsOfNames(std::u16string_view) { throw ComError(DISP_E_UNKNOWNNAME); }
    virtual Variant Invoke(DispId, InvokeKind, DispatchArguments) { throw ComError(DISP_E_MEMBERNOTFOUND); }
};

} // namespace sheetwright

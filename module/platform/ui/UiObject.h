// What every object of the user-interface server looks like from the module: a counted reference
// through which members are called by number. A failed call, or a missing object, raises a `ComError`.
#pragma once

#include "runtime/system/com/Dispatch.h"

#include <array>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace sheetwright {

class UiObject {
public:
    UiObject() = default;
    explicit UiObject(ComPtr<IDispatch> object) : object_(std::move(object)) {}

    explicit operator bool() const { return static_cast<bool>(object_); }
    const ComPtr<IDispatch>& dispatch() const { return object_; }

protected:
    template <class Member, class... Arguments>
    Variant invoke(Member member, InvokeKind kind, const Arguments&... arguments) const {
        const std::array<Variant, sizeof...(Arguments)> values{toVariant(arguments)...};
        return object_->Invoke(static_cast<DispId>(member), kind, DispatchArguments(values));
    }

    template <class Member, class... Arguments>
    Variant call(Member member, const Arguments&... arguments) const {
        return invoke(member, InvokeKind::Method, arguments...);
    }

private:
    template <class T>
    static Variant toVariant(const T& value) {
        if constexpr (std::is_enum_v<T>)
            return static_cast<std::int32_t>(value);
        else
            return value;
    }

    ComPtr<IDispatch> object_;
};

} // namespace sheetwright

// A value of any type that an automation call can carry, as an ordinary value: a string is a
// `std::u16string`, an array a `std::vector`, a record a plain struct and a reference a pointer.
#pragma once

#include "runtime/system/com/ComError.h"
#include "runtime/system/com/ComPtr.h"

#include <any>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace sheetwright {

/// A struct that names its record type in a `static constexpr Guid kRecordId`.
template <class T>
concept ComRecord = requires {
    T::kRecordId;
};

class Variant {
public:
    Variant() = default;
    Variant(std::u16string text) : value_(std::move(text)) {}
    Variant(std::u16string_view text) : value_(std::u16string(text)) {}
    Variant(const char16_t* text) : value_(std::u16string(text)) {}
    Variant(const char*) = delete;

    template <class T>
    requires std::is_arithmetic_v<T> || std::is_pointer_v<T> || ComRecord<T> Variant(T value)
        : value_(std::move(value)) {}

    template <class T>
    Variant(std::vector<T> array) : value_(std::move(array)) {}

    template <class T>
    Variant(const ComPtr<T>& object) : value_(object.template query<IUnknown>()) {}

    bool isEmpty() const { return !value_.has_value(); }

    /// The value when it has exactly this type; otherwise null.
    template <class T>
    const T* getIf() const {
        return std::any_cast<T>(&value_);
    }
    template <class T>
    T* getIf() {
        return std::any_cast<T>(&value_);
    }

    /// The value, which must have exactly this type. Like the conversions below, raises DISP_E_TYPEMISMATCH.
    template <class T>
    const T& get() const {
        if (const T* value = getIf<T>())
            return *value;
        throw ComError(DISP_E_TYPEMISMATCH);
    }

    /// Numbers and truth values convert into one another, true being -1. An empty value is zero.
    double toDouble() const;
    std::int32_t toInt() const;
    bool toBool() const { return toDouble() != 0; }
    /// An empty value is the empty text.
    std::u16string toText() const { return isEmpty() ? std::u16string() : get<std::u16string>(); }
    /// The object held; empty for any other kind of value.
    ComPtr<IUnknown> toObject() const;

private:
    std::any value_;
};

} // namespace sheetwright

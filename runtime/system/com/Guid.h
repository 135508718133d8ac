// The identifier of a COM class, interface, record type or type library.
#pragma once

#include <compare>
#include <string_view>

namespace sheetwright {

/// Kept in its usual written form, in upper case and with braces; a malformed one does not compile.
class Guid {
public:
    consteval Guid(const char (&text)[39]) : text_(text, 38) {
        if (text_.find_first_not_of("{}-0123456789ABCDEF") != std::string_view::npos)
            throw "a GUID is written in upper-case hexadecimal digits";
    }

    constexpr std::string_view text() const { return text_; }
    constexpr auto operator<=>(const Guid&) const = default;

private:
    std::string_view text_;
};

} // namespace sheetwright

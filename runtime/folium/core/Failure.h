// How the library's insides fail. They throw; the entry of the table that was called hands the error to the
// caller's innermost frame.
#pragma once

#include "runtime/folium/api/FoliumCoreTable.h"

#include <string>

namespace sheetwright::folium {

[[noreturn]] void fail(ErrorCode code, const std::string& message);

/// Raises the exception that is being handled in the innermost frame.
[[noreturn]] void raiseCurrentException();

template <auto Function>
struct TableEntry;

template <class Result, class... Arguments, Result (*Function)(Arguments...)>
struct TableEntry<Function> {
    static Result call(Arguments... arguments) {
        try {
            return Function(static_cast<Arguments&&>(arguments)...);
        } catch (...) {
            raiseCurrentException();
        }
    }
};

/// What goes into a table: `table.dictPut = entry<dictPut>`.
template <auto Function>
inline constexpr auto entry = &TableEntry<Function>::call;

/// For the handles that callers pass.
template <class T>
T& required(T* handle) {
    if (!handle)
        fail(ErrorCode::BadParameter, "a null handle was passed to the PDF library");
    return *handle;
}

} // namespace sheetwright::folium

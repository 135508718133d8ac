// How the library's insides fail. They throw; the entry of the table that was called hands the error to the
// caller's innermost frame.
#pragma once

#include "runtime/folium/api/FoliumCoreTable.h"
#include "runtime/folium/core/WritingAside.h"

#include <string>

namespace sheetwright::folium {

[[noreturn]] void fail(ErrorCode code, const std::string& message);

/// Raises the exception that is being handled in the innermost frame.
[[noreturn]] void raiseCurrentException();

/// Whether an operation lets the writing aside end first (see WritingAside).
enum class Touches {
    Documents, // anything
    Elements,  // only elements that it makes or is given, and no document's objects
};

template <auto Function, Touches What>
struct TableEntry;

template <class Result, class... Arguments, Result (*Function)(Arguments...), Touches What>
struct TableEntry<Function, What> {
    static Result call(Arguments... arguments) {
        try {
            if constexpr (What == Touches::Documents)
                WritingAside::await();
            return Function(static_cast<Arguments&&>(arguments)...);
        } catch (...) {
            raiseCurrentException();
        }
    }
};

/// What goes into a table: `table.dictPut = entry<dictPut>`.
template <auto Function>
inline constexpr auto entry = &TableEntry<Function, Touches::Documents>::call;

/// For the few operations that a page calls for each thing drawn, which may run beside the writing.
template <auto Function>
inline constexpr auto elementEntry = &TableEntry<Function, Touches::Elements>::call;

/// For the handles that callers pass.
template <class T>
T& required(T* handle) {
    if (!handle)
        fail(ErrorCode::BadParameter, "a null handle was passed to the PDF library");
    return *handle;
}

} // namespace sheetwright::folium

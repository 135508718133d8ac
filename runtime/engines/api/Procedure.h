// The engines export almost nothing. Their procedures are looked up by name through the component
// library, and each one that is called is declared once, with its type, for both sides to use.
#pragma once

#include <string_view>

namespace sheetwright {

using AnyProcedure = void (*)();

/// Gives the address of a procedure, or null. It also stands for the running context.
using BrikGetProcFn = AnyProcedure (*)(const char* interfaceName, const char* shortName,
                                       const char* procName);

template <class Function>
struct Procedure {
    using Pointer = Function*;

    std::string_view name;
};

} // namespace sheetwright

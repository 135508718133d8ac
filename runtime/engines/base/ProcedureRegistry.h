// Where the running engines put their procedures and where the lookup function finds them. An engine
// implements what is called; any other name in its interfaces gives one procedure that fails.
#pragma once

#include "runtime/engines/api/Procedure.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace sheetwright::engines {

struct Implementation {
    template <class Function>
    Implementation(Procedure<Function> procedure, typename Procedure<Function>::Pointer function)
        : name(procedure.name), address(reinterpret_cast<AnyProcedure>(function)) {}

    std::string_view name;
    AnyProcedure address;
};

/// Answers for all interfaces whose names begin with `library`. Both arguments must stay valid.
void offerInterfaces(std::string_view library, std::span<const Implementation> procedures);
void withdrawInterfaces(std::string_view library);
bool isOffered(std::string_view library);

AnyProcedure lookUpProcedure(const char* interfaceName, const char* shortName, const char* procName);
const std::uint32_t* unregisterCount();

} // namespace sheetwright::engines

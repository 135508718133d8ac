// Where the running engines put their procedures and where the lookup function finds them. An engine
// implements what is called. A procedure that is declared but that no engine offers fails as its type allows,
// and any other name in its interfaces gives one procedure that returns an error.
#pragma once

#include "runtime/engines/api/BrikProcedures.h"
#include "runtime/engines/api/Procedure.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

namespace sheetwright::engines {

struct Implementation {
    template <class Function>
    Implementation(Procedure<Function> procedure, typename Procedure<Function>::Pointer function)
        : name(procedure.name), address(reinterpret_cast<AnyProcedure>(function)) {}

    std::string_view name;
    AnyProcedure address;
};

BrikError* unsupportedError();
[[noreturn]] void throwUnsupported(std::string_view procedureName);

template <const auto& procedure, class Result, class... Arguments>
Result failingProcedure(Arguments...) {
    if constexpr (std::is_same_v<Result, BrikError*>)
        return unsupportedError();
    else
        throwUnsupported(procedure.name);
}

template <const auto& procedure, class Result, class... Arguments>
Implementation unsupportedOf(Procedure<Result(Arguments...)>) {
    return {procedure, &failingProcedure<procedure, Result, Arguments...>};
}

/// A procedure of the engine's type that fails: one that returns an error gives the "unsupported" error;
/// one that returns anything else throws std::logic_error, as a failed check does, because no count, id or
/// object that it gave could say so, and calling it is a fault of ours.
template <const auto& procedure>
Implementation unsupported() {
    return unsupportedOf<procedure>(procedure);
}

/// Answers for all interfaces whose names begin with `library`. Both arguments must stay valid.
void offerInterfaces(std::string_view library, std::span<const Implementation> procedures);
void withdrawInterfaces(std::string_view library);
bool isOffered(std::string_view library);

AnyProcedure lookUpProcedure(const char* interfaceName, const char* shortName, const char* procName);
const std::uint32_t* unregisterCount();

} // namespace sheetwright::engines

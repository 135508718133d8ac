// The module's side of a context of the component library, through which every procedure of every engine
// is found. The module either starts a context and shuts it down, or joins one and ends only its own side.
#pragma once

#include "runtime/engines/api/Exports.h"

#include <cstdint>
#include <span>

namespace sheetwright {

/// Joins a context. After a failure nothing is bound; true at once when a context is bound already.
bool BrikClientInit(BrikGetProcFn lookup);
void BrikClientTerminate();

/// Starts a context with the library's entry point and joins it. Null when that fails; a context that
/// did start is then the caller's to end.
BrikGetProcFn StartBrikContext(BrikInitializeFn* initialize, const BrikStartValues& values);
BrikGetProcFn StartDefaultBrikContext(BrikInitializeFn* initialize);

/// Handles that are destroyed afterwards call nothing.
void BrikClientShutdown(BrikTerminateFn* terminate);

/// For when the library has gone without a shut-down.
void BrikClientReset();

/// Null without a context. A missing procedure is null while the context starts, and CBrikError after that.
AnyProcedure LookupProc(const char* interfaceName, const char* shortName, const char* procName);

struct ClientProcedure {
    const char* shortName;
    const char* procName;
    AnyProcedure address;
};

/// Offers procedures of the module to the context; false at the first that it refuses.
bool RegisterClientProcedures(const char* interfaceName, std::span<const ClientProcedure> procedures);

/// From the address of an engine's object to its BrikPrimaryInstance.
std::int32_t OffsetToPrimaryInstance();

} // namespace sheetwright

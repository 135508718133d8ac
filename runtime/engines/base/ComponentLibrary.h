// The component library, as the other engines see it from inside.
#pragma once

#include "runtime/engines/api/BrikProcedures.h"
#include "runtime/engines/base/ProcedureRegistry.h"

#include <exception>
#include <new>
#include <span>

namespace sheetwright::engines {

std::span<const Implementation> componentProcedures();

BrikAtom* newStringAtom(const char* text);
BrikError* newError(const char* message, const char* component, std::uint32_t id);
BrikError* coreError(BrikCoreError code);
std::span<std::byte> bytesOf(BrikBuffer* buffer);

/// Runs the body of a procedure. No exception may cross to the caller, so it becomes the result.
template <class Body>
BrikError* reportingErrors(const char* component, Body body) {
    try {
        body();
        return nullptr;
    } catch (const std::bad_alloc&) {
        return coreError(BrikCoreError::OutOfMemory);
    } catch (const std::exception& error) {
        return newError(error.what(), component, 0);
    }
}

} // namespace sheetwright::engines

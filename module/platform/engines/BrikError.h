// The engines' error objects as exceptions, and exceptions as error objects.
#pragma once

#include "module/platform/engines/binding/EngineRef.h"
#include "runtime/engines/api/BrikProcedures.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sheetwright {

bool AddRefBrikError(BrikError* error);
void ReleaseBrikError(BrikError* error);
using BrikErrorRef = EngineRef<BrikError, AddRefBrikError, ReleaseBrikError>;

/// Keeps its own copy of the message, because it may be caught after the context has ended.
class CBrikError : public std::runtime_error {
public:
    CBrikError() : CBrikError(BrikErrorRef()) {}
    explicit CBrikError(BrikErrorRef error);
    explicit CBrikError(BrikCoreError code);
    CBrikError(const char* message, const char* component, std::uint32_t id = 0);
    static CBrikError fromException(const std::exception& exception);

    const BrikErrorRef& reference() const { return error_; }
    std::string GetComponent() const;
    bool IsError(std::string_view component, std::uint32_t id) const;

private:
    BrikErrorRef error_;
};

/// A failure of the binding itself.
class ZephException : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

[[noreturn]] void ThrowBrikErrorMessage(const char* message, const char* component = "",
                                        std::uint32_t id = 0);

/// For handing a failure back to an engine; the error carries a reference for it.
BrikError* ErrorHandleFromException(const std::exception& exception);

/// The predefined errors are fetched as a context starts, so that they are there when nothing else is.
bool HoldStaticErrors();
void ReleaseStaticErrors();
BrikErrorRef StaticError(BrikCoreError code);

} // namespace sheetwright

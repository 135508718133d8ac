#include "module/platform/engines/BrikError.h"

#include "module/platform/engines/BrikStringAtom.h"
#include "module/platform/engines/interfaces/BrikInterfaces.h"

#include <new>

namespace sheetwright {
namespace {

// Not handles: at exit the library may be gone before them.
BrikError* staticGenericError = nullptr;
BrikError* staticOutOfMemoryError = nullptr;

template <const auto& procedure>
std::string textOf(const BrikErrorRef& error) {
    return BrikStringAtom::adopt(BrikErrorInterface.call<procedure>(error.get())).text();
}

} // namespace

bool AddRefBrikError(BrikError* error) {
    BrikErrorInterface.callIfBound<brik::ErrorAddRef>(error);
    return true;
}

void ReleaseBrikError(BrikError* error) {
    BrikErrorInterface.callIfBound<brik::ErrorRelease>(error);
}

CBrikError::CBrikError(BrikErrorRef error)
    : runtime_error(error ? textOf<brik::GetErrorMessage>(error) : "Invalid CBrikError"),
      error_(std::move(error)) {}

CBrikError::CBrikError(BrikCoreError code)
    : CBrikError(BrikErrorRef::adopt(BrikErrorInterface.call<brik::GetCoreError>(code))) {}

// Never binds the error table: this is also how a failure to bind is reported.
CBrikError::CBrikError(const char* message, const char* component, std::uint32_t id)
    : runtime_error(message) {
    if (const auto newError = BrikErrorInterface.slot<brik::NewError>();
        newError && *MakerLibraryGeneration != 0)
        error_ = BrikErrorRef::adopt(newError(message, component, id));
}

CBrikError CBrikError::fromException(const std::exception& exception) {
    return CBrikError(BrikErrorRef::adopt(ErrorHandleFromException(exception)));
}

std::string CBrikError::GetComponent() const {
    return error_ ? textOf<brik::GetErrorComponent>(error_) : "";
}

bool CBrikError::IsError(std::string_view component, std::uint32_t id) const {
    return error_ && GetComponent() == component &&
           BrikErrorInterface.call<brik::GetErrorID>(error_.get()) == id;
}

void ThrowBrikError(BrikError* error) {
    const CBrikError exception(BrikErrorRef::adopt(error));
    if (exception.IsError(kCoreErrorComponent, static_cast<std::uint32_t>(BrikCoreError::OutOfMemory)))
        throw std::bad_alloc();
    throw exception;
}

void ThrowBrikErrorMessage(const char* message, const char* component, std::uint32_t id) {
    throw CBrikError(message, component, id);
}

void ThrowMissingInterface() {
    ThrowBrikErrorMessage("Missing Interface", "Brik");
}

BrikError* ErrorHandleFromException(const std::exception& exception) {
    if (const auto* engineError = dynamic_cast<const CBrikError*>(&exception))
        return BrikErrorRef(engineError->reference()).detach();
    if (dynamic_cast<const std::bad_alloc*>(&exception))
        return StaticError(BrikCoreError::OutOfMemory).detach();
    return BrikErrorInterface.call<brik::NewError>(exception.what(), kCoreErrorComponent, 0U);
}

bool HoldStaticErrors() {
    ReleaseStaticErrors();
    staticGenericError = BrikErrorInterface.call<brik::GetCoreError>(BrikCoreError::Generic);
    staticOutOfMemoryError = BrikErrorInterface.call<brik::GetCoreError>(BrikCoreError::OutOfMemory);
    return staticGenericError != nullptr;
}

void ReleaseStaticErrors() {
    for (BrikError** error : {&staticGenericError, &staticOutOfMemoryError})
        BrikErrorRef::adopt(std::exchange(*error, nullptr));
}

BrikErrorRef StaticError(BrikCoreError code) {
    return BrikErrorRef(code == BrikCoreError::OutOfMemory ? staticOutOfMemoryError : staticGenericError);
}

} // namespace sheetwright

// The procedures of the component library, on which the other engines build: errors, interned strings,
// memory and shared buffers. Whatever a procedure hands out carries one reference for the caller.
#pragma once

#include "runtime/engines/api/Procedure.h"

#include <cstddef>
#include <cstdint>

namespace sheetwright {

/// A procedure that can fail returns one of these, or null for success.
struct BrikError;
struct BrikAtom;
struct BrikBuffer;

enum class BrikCoreError : std::uint32_t { Generic = 0, OutOfMemory = 1 };

/// The component of the predefined errors, whose ids are those above.
inline constexpr char kCoreErrorComponent[] = "Zeph";

using BrikReleaseDataFn = void(void* data, void* context);

/// What every object of the engines holds at GetOffsetToPrimaryInstance from its address.
struct BrikPrimaryInstance {
    void* container = nullptr;
    const char* signature = nullptr; ///< The name of its class; one pointer for all of the class.
};

} // namespace sheetwright

namespace sheetwright::brik {

/// The count is never 0, and grows whenever procedures that were handed out become invalid.
inline constexpr Procedure<const std::uint32_t*()> GetUnregisterCountAddr{"BrikGetUnregisterCountAddr"};
inline constexpr Procedure<std::int32_t()> GetOffsetToPrimaryInstance{"BrikGetOffsetToPrimaryInstProc"};

inline constexpr Procedure<BrikError*(const char* message, const char* component, std::uint32_t id)> NewError{
    "BrikNewErrorProc"};
inline constexpr Procedure<BrikError*(BrikCoreError)> GetCoreError{"BrikGetCoreErrorProc"};
inline constexpr Procedure<void(BrikError*)> ErrorAddRef{"BrikErrorAddRefProcV2"};
inline constexpr Procedure<void(BrikError*)> ErrorRelease{"BrikErrorReleaseProc"};
inline constexpr Procedure<BrikAtom*(BrikError*)> GetErrorMessage{"BrikErrorGetMessageProc"};
inline constexpr Procedure<BrikAtom*(BrikError*)> GetErrorComponent{"BrikErrorGetComponentProc"};
inline constexpr Procedure<std::uint32_t(BrikError*)> GetErrorID{"BrikErrorGetIDProc"};

inline constexpr Procedure<BrikAtom*(const char*)> NewStringAtom{"BrikNewStringAtomProc"};
inline constexpr Procedure<void(BrikAtom*)> DeleteStringAtom{"BrikDeleteStringAtomProc"};
inline constexpr Procedure<const char*(BrikAtom*)> GetCString{"BrikGetCStringProc"};
inline constexpr Procedure<void(BrikAtom*)> AddRefStringAtom{"BrikAddRefStringAtomProc"};

inline constexpr Procedure<void*(std::size_t)> MemAlloc{"BrikMemAllocProc"};
inline constexpr Procedure<void(void*)> MemFree{"BrikMemFreeProc"};

/// Without `data` the buffer has its own memory. With it, `release` is called after the last reference.
inline constexpr Procedure<BrikBuffer*(std::size_t size, void* data, BrikReleaseDataFn* release)> NewBuffer{
    "BrikSharedBuffNewBufferV3Proc"};
inline constexpr Procedure<void(BrikBuffer*)> BufferAddRef{"BrikSharedBuffAddRefProc"};
inline constexpr Procedure<void(BrikBuffer*)> BufferRelease{"BrikSharedBuffReleaseProc"};
inline constexpr Procedure<void*(BrikBuffer*)> GetBuffer{"BrikSharedBuffGetBufferProc"};
inline constexpr Procedure<std::size_t(BrikBuffer*)> GetBufferSize{"BrikSharedBuffGetSizeProc"};

} // namespace sheetwright::brik

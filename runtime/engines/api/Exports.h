// The types of the entry points by which the companion libraries are started and stopped.
#pragma once

#include "runtime/engines/api/Procedure.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace sheetwright {

/// How the JPEG 2000 library gets its memory. It keeps the table until it is shut down.
struct JpxCallbackTable {
    void* (*allocateBuffer)(std::size_t size) = nullptr;
    void* (*bufferData)(void* buffer) = nullptr;
    int (*unlockBuffer)(void* buffer) = nullptr;
    int (*freeBuffer)(void* buffer) = nullptr;
    void* (*allocate)(std::size_t size) = nullptr;
    void (*free)(void* memory) = nullptr;
    void* (*copy)(void* destination, const void* source, std::uint32_t count) = nullptr;
    void* (*fill)(void* destination, std::int32_t value, std::uint32_t count) = nullptr;
};

struct TyphInitParams {
    std::u16string systemFontCache;
    std::u16string unicodeFolder;
};

/// Hooks that a client may give the component library; all zero for its own.
using BrikStartValues = std::array<std::uintptr_t, 9>;

using BrikInitializeFn = BrikGetProcFn(const BrikStartValues& values, std::uint32_t callCounter);
using BrikTerminateFn = std::uint32_t();
/// Null unless a context is running.
using BrikGetGetProcAddressFn = BrikGetProcFn();

/// Of Tinct, RNX and BrikUtils. Like the next two it gives 0 for a failure.
using EngineInitializeFn = int(BrikGetProcFn context);
using GrafelInitializeFn = int(BrikGetProcFn context, std::uint32_t clientVersion);
using TyphInitFn = int(BrikGetProcFn context, const TyphInitParams& params);
/// Gives 0 for success.
using JpxKitInitFn = int(const JpxCallbackTable* callbacks);

/// Of every library but Brik.
using EngineTerminateFn = void();

} // namespace sheetwright

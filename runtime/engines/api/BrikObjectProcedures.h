// The procedures of the component library's own objects that return no error: containers, filters,
// progress objects and caches, and the hook by which a cache purges its clients. The engines here make
// none of these objects, so each of them fails when it is called, in the way that its type allows.
#pragma once

#include "runtime/engines/api/Procedure.h"

#include <cstdint>

namespace sheetwright {

struct BrikContainer;
struct BrikFilter;
struct BrikProgress;
struct BrikCacheID;
struct BrikCacheEntry;

/// False asks the library to stop.
using BrikProgressUpdateFn = bool(void* client, float fraction);
using BrikClientDestroyFn = void(void* client);
using BrikPurgeFn = void();

} // namespace sheetwright

namespace sheetwright::brik {

/// Gives 0 for an object that is no container.
inline constexpr Procedure<std::uint32_t(BrikContainer*)> ContainerAddRef{"BrikAddRefContainerV2Proc"};
inline constexpr Procedure<void(BrikContainer*)> ContainerRelease{"BrikReleaseContainerProc"};
inline constexpr Procedure<void(BrikContainer*)> DeleteUnownedContainer{"BrikDeleteUnownedContainerProc"};

inline constexpr Procedure<void(BrikFilter*)> FilterRelease{"BrikFilterReleaseProc"};
inline constexpr Procedure<BrikFilter*(BrikFilter*)> FilterPeekTarget{"BrikFilterPeekTargetProc"};

inline constexpr Procedure<BrikProgress*(void* client, BrikProgressUpdateFn*, BrikClientDestroyFn*)>
    NewClientProgress{"BrikProgressNewClientProgressProc"};
inline constexpr Procedure<void(BrikProgress*)> ProgressAddRef{"BrikProgressAddRefProc"};
inline constexpr Procedure<void(BrikProgress*)> ProgressRelease{"BrikProgressReleaseProc"};

inline constexpr Procedure<BrikCacheID*()> NewCacheID{"BrikCacheNewCacheIDProc"};
inline constexpr Procedure<void(BrikCacheEntry*)> CacheAddRef{"BrikCacheAddRefProc"};
inline constexpr Procedure<void(BrikCacheEntry*)> CacheRelease{"BrikCacheReleaseProc"};
inline constexpr Procedure<void(BrikCacheEntry*, void** data, bool keep)> CacheMarkNoPurge{
    "BrikCacheMarkNoPurgeProcV2"};
/// Adds or removes, as the short name under which it is bound says.
inline constexpr Procedure<void(BrikPurgeFn*, void*)> AddRemoveClientPurge{
    "BrikCacheAddRemoveClientPurgeProcV2"};

} // namespace sheetwright::brik

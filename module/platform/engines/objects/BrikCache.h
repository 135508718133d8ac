// Entries of the component library's cache, and values that several owners share with a callback for their
// end.
#pragma once

#include "module/platform/engines/binding/EngineRef.h"
#include "runtime/engines/api/BrikProcedures.h"

#include <memory>

namespace sheetwright {

struct BrikCacheID;
struct BrikCacheEntry;

BrikCacheID* NewCacheID();

bool AddRefCacheEntry(BrikCacheEntry* entry);
void ReleaseCacheEntry(BrikCacheEntry* entry);
using BrikCacheEntryRef = EngineRef<BrikCacheEntry, AddRefCacheEntry, ReleaseCacheEntry>;

BrikCacheEntryRef HoldCacheEntry(BrikCacheEntry* entry, bool purgeable = false);

/// `release(value, context)` is called when the last copy is dropped.
std::shared_ptr<void> ShareWithCallback(void* value, BrikReleaseDataFn* release, void* context);

} // namespace sheetwright

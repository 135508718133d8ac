#include "module/platform/engines/objects/BrikCache.h"

#include "module/platform/engines/BrikError.h"
#include "module/platform/engines/interfaces/BrikInterfaces.h"
#include "runtime/engines/api/BrikObjectProcedures.h"

namespace sheetwright {

BrikCacheID* NewCacheID() {
    BrikCacheID* id = BrikCacheInterface.call<brik::NewCacheID>();
    if (!id)
        ThrowBrikErrorMessage("couldn't create cacheID");
    return id;
}

bool AddRefCacheEntry(BrikCacheEntry* entry) {
    BrikCacheInterface.call<brik::CacheAddRef>(entry);
    return true;
}

void ReleaseCacheEntry(BrikCacheEntry* entry) {
    BrikCacheInterface.callIfBound<brik::CacheRelease>(entry);
}

BrikCacheEntryRef HoldCacheEntry(BrikCacheEntry* entry, bool purgeable) {
    BrikCacheEntryRef held(entry);
    if (void* data = nullptr; held && !purgeable)
        BrikCacheInterface.call<brik::CacheMarkNoPurge>(entry, &data, true);
    return held;
}

std::shared_ptr<void> ShareWithCallback(void* value, BrikReleaseDataFn* release, void* context) {
    return {value, [release, context](void* shared) { release(shared, context); }};
}

} // namespace sheetwright

#include "module/platform/engines/objects/BrikCache.h"

#include "module/platform/engines/BrikError.h"
#include "module/platform/engines/interfaces/BrikInterfaces.h"

namespace sheetwright {
namespace {

constexpr Procedure<BrikCacheID*()> kNewCacheID{"BrikCacheNewCacheIDProc"};
constexpr Procedure<void(BrikCacheEntry*)> kAddEntryRef{"BrikCacheAddRefProc"};
constexpr Procedure<void(BrikCacheEntry*)> kReleaseEntry{"BrikCacheReleaseProc"};
constexpr Procedure<void(BrikCacheEntry*, void** data, bool keep)> kMarkNoPurge{"BrikCacheMarkNoPurgeProcV2"};

} // namespace

BrikCacheID* NewCacheID() {
    BrikCacheID* id = BrikCacheInterface.call<kNewCacheID>();
    if (!id)
        ThrowBrikErrorMessage("couldn't create cacheID");
    return id;
}

bool AddRefCacheEntry(BrikCacheEntry* entry) {
    BrikCacheInterface.call<kAddEntryRef>(entry);
    return true;
}

void ReleaseCacheEntry(BrikCacheEntry* entry) {
    BrikCacheInterface.callIfBound<kReleaseEntry>(entry);
}

BrikCacheEntryRef HoldCacheEntry(BrikCacheEntry* entry, bool purgeable) {
    BrikCacheEntryRef held(entry);
    if (void* data = nullptr; held && !purgeable)
        BrikCacheInterface.call<kMarkNoPurge>(entry, &data, true);
    return held;
}

std::shared_ptr<void> ShareWithCallback(void* value, BrikReleaseDataFn* release, void* context) {
    return {value, [release, context](void* shared) { release(shared, context); }};
}

} // namespace sheetwright

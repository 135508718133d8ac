#include "module/platform/folium/JpxCallbacks.h"

#include "module/platform/engines/BrikMemory.h"

#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>

namespace sheetwright {

namespace {

void* allocateBuffer(std::size_t size) {
    try {
        return std::make_unique<SharedBuffer>(NewSharedBuffer(size)).release();
    } catch (const std::exception&) {
        return nullptr; // no exception may cross into the library
    }
}

int freeBuffer(void* buffer) {
    const std::unique_ptr<SharedBuffer> freed(static_cast<SharedBuffer*>(buffer));
    return 0;
}

} // namespace

const JpxCallbackTable& JpxCallbacks() {
    static constexpr JpxCallbackTable kTable{
        .allocateBuffer = allocateBuffer,
        .bufferData = [](void* buffer) { return static_cast<SharedBuffer*>(buffer)->data; },
        .unlockBuffer = [](void*) { return 0; },
        .freeBuffer = freeBuffer,
        .allocate = [](std::size_t size) { return std::malloc(size); },
        .free = [](void* memory) { std::free(memory); },
        .copy = [](void* to, const void* from, std::uint32_t count) { return std::memcpy(to, from, count); },
        .fill = [](void* to, std::int32_t value,
                   std::uint32_t count) { return std::memset(to, value, count); }};
    return kTable;
}

} // namespace sheetwright

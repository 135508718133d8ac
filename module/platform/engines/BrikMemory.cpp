#include "module/platform/engines/BrikMemory.h"

#include "module/platform/engines/BrikError.h"
#include "module/platform/engines/interfaces/BrikInterfaces.h"
#include "runtime/system/ScopeExit.h"

#include <new>

namespace sheetwright {

std::size_t CheckedSize(std::size_t count, std::size_t itemSize) {
    std::size_t size = 0;
    if (__builtin_mul_overflow(count, itemSize, &size))
        throw ZephException("Math overflow exception");
    return size;
}

BrikMemoryBlock::BrikMemoryBlock(std::size_t size)
    : memory_(size == 0 ? nullptr : BrikMemoryInterface.call<brik::MemAlloc>(size)), size_(size) {
    if (size != 0 && !memory_)
        throw std::bad_alloc();
}

void BrikMemoryBlock::Free::operator()(void* memory) const {
    BrikMemoryInterface.callIfBound<brik::MemFree>(memory);
}

bool AddRefSharedBuffer(BrikBuffer* buffer) {
    BrikSharedBuffInterface.callIfBound<brik::BufferAddRef>(buffer);
    return true;
}

void ReleaseSharedBuffer(BrikBuffer* buffer) {
    BrikSharedBuffInterface.callIfBound<brik::BufferRelease>(buffer);
}

SharedBuffer NewSharedBuffer(std::size_t size, void* clientData, BrikReleaseDataFn* release) {
    ScopeExit releaseOnFailure([&] {
        if (clientData && release)
            release(clientData, clientData);
    });
    BrikBuffer* buffer = BrikSharedBuffInterface.call<brik::NewBuffer>(size, clientData, release);
    if (!buffer)
        throw std::bad_alloc();
    releaseOnFailure.dismiss();
    return {decltype(SharedBuffer::buffer)::adopt(buffer),
            BrikSharedBuffInterface.call<brik::GetBuffer>(buffer), size};
}

} // namespace sheetwright

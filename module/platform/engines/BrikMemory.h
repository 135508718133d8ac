// Memory that the engines read or fill: plain blocks, and buffers that they can keep a share of.
// Running out of it is std::bad_alloc.
#pragma once

#include "module/platform/engines/binding/EngineRef.h"
#include "runtime/engines/api/BrikProcedures.h"

#include <cstddef>
#include <memory>
#include <span>

namespace sheetwright {

/// The bytes of `count` items. Throws ZephException when that is too many to count.
std::size_t CheckedSize(std::size_t count, std::size_t itemSize);

class BrikMemoryBlock {
public:
    BrikMemoryBlock() = default;
    explicit BrikMemoryBlock(std::size_t size);

    template <class T>
    std::span<T> as() const {
        return {static_cast<T*>(memory_.get()), memory_ ? size_ / sizeof(T) : 0};
    }

private:
    struct Free {
        void operator()(void* memory) const;
    };

    std::unique_ptr<void, Free> memory_;
    std::size_t size_ = 0;
};

bool AddRefSharedBuffer(BrikBuffer* buffer);
void ReleaseSharedBuffer(BrikBuffer* buffer);

struct SharedBuffer {
    EngineRef<BrikBuffer, AddRefSharedBuffer, ReleaseSharedBuffer> buffer;
    void* data = nullptr;
    std::size_t size = 0;

    template <class T>
    std::span<T> as() const {
        return {static_cast<T*>(data), size / sizeof(T)};
    }
};

/// With `clientData` the buffer wraps it, and `release` is called when the buffer ends or cannot be made.
SharedBuffer NewSharedBuffer(std::size_t size, void* clientData = nullptr,
                             BrikReleaseDataFn* release = nullptr);

} // namespace sheetwright

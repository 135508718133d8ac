// Readies heap memory ahead of a burst of small allocations. The system maps new memory a page at a time as
// it is first touched, which in a virtual machine can cost more than all the work done on it; asked for in
// bulk it costs little.
#pragma once

#include <cstddef>
#include <memory>

namespace sheetwright {

class HeapReserve {
public:
    /// Afterwards the heap has about that many free bytes that are already mapped. It is only a hint.
    void prepare(std::size_t size);

private:
    /// Lies above the free bytes, so that the heap does not hand them back to the system.
    std::unique_ptr<std::byte[]> lid_;
};

} // namespace sheetwright

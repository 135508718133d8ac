// The filter library that is built in, and the way to put another in its place. The built-in one lists the
// layouts of a DXF file, which is how such a file enters a batch. It reads no DWF and writes no 3-D.
#pragma once

#include "runtime/system/process/Library.h"

#include <string_view>

namespace sheetwright::filter {

/// Enters the filter library and the 3-D probe into the loader's table. With a `replacement`, the path of a
/// shared object, its exports stand in for them while the result is kept. Throws `FileError`.
[[nodiscard]] Library registerLibraries(std::u16string_view replacement);

} // namespace sheetwright::filter

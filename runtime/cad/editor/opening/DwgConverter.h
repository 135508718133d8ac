// DWG is a closed format. The host reads it by having another program write the drawing as DXF.
#pragma once

#include "runtime/system/files/TempFolder.h"
#include "runtime/system/process/ChildProcess.h"

#include <string_view>

namespace sheetwright {

/// In its arguments "{}" stands for the DWG file, and "{output}" for the DXF file to write. It is stopped
/// past its limits.
void setDwgCommand(CommandLine command, ProcessLimits limits);

/// By its first bytes, whatever it is called. Throws `FileError`.
bool isDwgFile(std::u16string_view path);

/// Throws a `FileError` that names the DWG file.
TempFile convertDwgToDxf(std::u16string_view path);

} // namespace sheetwright

#include "module/platform/ReadWholeFile.h"

#include "runtime/system/Limits.h"
#include "runtime/system/files/Files.h"

namespace sheetwright {

std::optional<std::string> ReadWholeFile(std::u16string_view path) {
    try {
        return readFile(path, limits::kMaxWholeFileSize);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

} // namespace sheetwright

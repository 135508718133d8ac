// The library's exports and its core table: frames, errors, name atoms, and the way to every other table.
#pragma once

#include "runtime/engines/api/Exports.h"
#include "runtime/folium/api/Handles.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sheetwright::folium {

/// The major version in the high 16 bits, the minor in the low.
using FoliumTableVersion = std::uint32_t;

enum class ErrorCode : std::int32_t {
    Unspecified = 0, // raised by callers that only want to leave their frame
    BadParameter,
    OutOfMemory,
    File,
    BadDocument,
    Font,
    Image,
    Security,
};

/// Lives on the caller's stack while it is pushed. The library calls `restore` of the innermost frame on an
/// error; `restore` does not return.
struct Frame {
    Frame* outer = nullptr;
    void (*restore)(Frame&) = nullptr;
};

struct FoliumCoreTable {
    void (*pushFrame)(Frame& frame, void (*restore)(Frame&));
    void (*popFrame)();
    /// Never returns. Outside every frame it throws std::runtime_error.
    void (*raise)(ErrorCode code, std::string_view message);
    /// Of the last error raised.
    ErrorCode (*errorCode)();
    std::string_view (*errorMessage)();

    Atom (*atomFromString)(std::string_view name);
    std::string_view (*atomString)(Atom atom);

    /// Null unless the library offers that table in exactly that version.
    const void* (*findTable)(Atom name, FoliumTableVersion version);
};

/// Where the libraries find their resources and may keep their caches.
struct FoliumInitData {
    std::vector<std::u16string> cmapFolders;
    std::vector<std::u16string> cmapCacheLists; // one for each CMap folder
    std::u16string systemFontCacheList;
    std::u16string commonFontCacheList;
    std::u16string unicodeFolder;
    std::vector<std::u16string> plugInFolders;
};

struct FoliumFriendsRecord {
    BrikGetProcFn brikContext = nullptr;
};

using FoliumInitFriendsProc = int(const FoliumInitData&, const FoliumFriendsRecord&); // 0: started
using FoliumTermFriendsProc = void();
using FoliumGetCoreTableProc = const FoliumCoreTable*();

} // namespace sheetwright::folium

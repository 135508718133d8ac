#include "module/host/menus/MenuFolder.h"

#include "runtime/cad/database/AcDbHostApplicationServices.h"
#include "runtime/system/files/Files.h"
#include "runtime/system/files/Folders.h"

namespace sheetwright {
namespace {

/// Each edition of the host has a folder of its own, named after the end of its registry key.
std::u16string productKeyTail() {
    std::u16string tail(PathFindFileNameW(acdbHostApplicationServices()->getProductRegistryRootKey()));
    if (const std::size_t colon = tail.find(u':'); colon != std::u16string::npos)
        tail[colon] = u'-';
    return tail;
}

std::optional<std::u16string> userMenuFolder() {
    const auto applicationData = applicationDataFolder();
    return applicationData ? std::optional(PathCombineW(*applicationData,
                                                        u"Tavenor\\Scrivell\\2017\\" + productKeyTail()))
                           : std::nullopt;
}

void deleteFolderTree(const std::u16string& folder) {
    for (const std::u16string& name : listFolder(folder))
        removeFile(joinPath(folder, name));
    removeFolder(folder);
}

} // namespace

// There is nothing to fall back on: application data and temporary files share the private folder, and
// the program writes nowhere else.
std::optional<std::u16string> GetUserMenuFolder() {
    const auto folder = userMenuFolder();
    return folder && makeFolders(*folder) ? folder : std::nullopt;
}

void DeleteUserMenuFolder() {
    if (const auto folder = userMenuFolder())
        deleteFolderTree(*folder);
}

} // namespace sheetwright

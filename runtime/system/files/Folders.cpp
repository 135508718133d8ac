/*
 * Works out where the program and its data, configuration and private files lie. The data folder
 * is derived from the path of the executable, so the installation can be moved as a whole.
 */
#include "runtime/system/files/Folders.h"

#include "runtime/system/files/Files.h"
#include "runtime/system/files/TempFolder.h"

#include <cstdlib>
#include <filesystem>

namespace sheetwright {
namespace {

std::optional<std::u16string> folderFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset.
    return value && *value ? std::optional(widePath(value)) : std::nullopt;
}

} // namespace

const std::u16string& executablePath() {
    std::error_code ignored;
    // Read once, on the first call. A link that cannot be read gives an empty path rather than an
    // exception.
    static const std::u16string path =
        widePath(std::filesystem::read_symlink("/proc/self/exe", ignored).native());
    return path;
}

const std::u16string& dataFolder() {
    static const std::u16string folder =
        PathCombineW(PathRemoveFileSpecW(executablePath()), u"../share/sheetwright");
    return folder;
}

std::optional<std::u16string> configurationFolder() {
    // XDG_CONFIG_HOME comes first and is the base itself; under HOME the ".config" level is added.
    if (const auto base = folderFromEnvironment("XDG_CONFIG_HOME"))
        return joinPath(*base, u"sheetwright");
    if (const auto home = folderFromEnvironment("HOME"))
        return joinPath(*home, u".config/sheetwright");
    return std::nullopt;
}

std::optional<std::u16string> applicationDataFolder() {
    try {
        return privateFolder();
    } catch (const FileError&) {
        // Callers get an empty result for a `FileError`; other exceptions pass through.
        return std::nullopt;
    }
}

} // namespace sheetwright

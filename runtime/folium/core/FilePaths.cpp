/*
 * Makes paths from UTF-16 names, answers questions about the files they lead to, and spells paths
 * as PDF file specifications. For the spelling, `pathToText` tells three kinds apart: a path with
 * a drive, a share, and a local path, which alone can be made relative to a base.
 */
#include "runtime/folium/core/FilePaths.h"

#include "runtime/folium/core/Dates.h"
#include "runtime/folium/core/Failure.h"
#include "runtime/folium/core/Tables.h"
#include "runtime/system/files/Files.h"
#include "runtime/system/files/Path.h"

#include <unistd.h>

#include <filesystem>

namespace sheetwright::folium {

namespace {

bool startsWithDrive(std::string_view path) {
    return path.size() >= 2 && path[1] == ':';
}

// A drive or a share is another machine's, which no path from a local file leads to.
bool isForeign(std::string_view path) {
    return startsWithDrive(path) || path.starts_with("//");
}

FilePath makePath(std::u16string_view name) {
    return {NativePath(name).str()};
}

bool probeFile(const FilePath& path) {
    return isRegularFile(path.native) && ::access(path.native.c_str(), R_OK) == 0;
}

std::string readWholeFile(const FilePath& path) {
    return readFile(path.native);
}

FileDates fileDates(const FilePath& path) {
    const std::optional<FileInfo> info = fileInfo(path.native);
    // Without information on the file, both dates are the record's defaults.
    if (!info)
        return {};
    return {dateOf(info->created), dateOf(info->modified)};
}

} // namespace

std::u16string pathToText(const FilePath& path, const FilePath* base) {
    namespace fs = std::filesystem;
    const std::string& name = path.native;
    // The drive's letter becomes the first component and its colon goes: "C:/a/b.pdf" gives
    // "/C/a/b.pdf".
    if (startsWithDrive(name))
        return widePath("/" + name.substr(0, 1) + name.substr(2));
    // Drives are dealt with above, so this is a share. One of its two slashes goes:
    // "//server/a.pdf" gives "/server/a.pdf".
    if (isForeign(name))
        return widePath(name.substr(1));
    if (!base || base->native.empty() || isForeign(base->native))
        return widePath(name);
    // The base is a file, and the result is relative to its folder: from "/a/b/c.pdf",
    // "/a/d/e.pdf" becomes "../d/e.pdf". Both paths are made absolute first, and symbolic links
    // are not followed.
    const fs::path folder = fs::absolute(base->native).lexically_normal().parent_path();
    return widePath(fs::absolute(name).lexically_normal().lexically_relative(folder).string());
}

void addFileOperations(Tables& tables) {
    ScrivSupportTable& table = tables.scrivSupport;
    table.makePath = entry<makePath>;
    table.pathToText = entry<pathToText>;
    table.probeFile = entry<probeFile>;
    table.readFile = entry<readWholeFile>;
    table.fileDates = entry<fileDates>;
}

} // namespace sheetwright::folium

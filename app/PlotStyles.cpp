/*
 * Resolves each plot style name to a file, loads that file once to prove that it can be read, and
 * writes its path over the name.
 */
#include "app/PlotStyles.h"

#include "formats/plotstyles/PlotStyleTable.h"
#include "runtime/system/Text.h"
#include "runtime/system/files/Files.h"
#include "runtime/system/files/Folders.h"
#include "runtime/system/files/Path.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <vector>

namespace sheetwright {
namespace {

constexpr std::u16string_view kBuiltInFolder = u"plot-styles";

std::u16string builtInFolder() {
    return joinPath(dataFolder(), kBuiltInFolder);
}

/// The built-in tables are spelled one way; users write either.
std::u16string asBuiltInSpells(std::u16string_view name) {
    // The extension is set aside for the comparison and put back as typed, so "Greyscale.ctb"
    // becomes "grayscale.ctb".
    const std::u16string_view extension = PathFindExtensionW(name);
    const std::u16string stem(name.substr(0, name.size() - extension.size()));
    return equalsIgnoringCase(stem, u"greyscale") ? u"grayscale" + std::u16string(extension)
                                                  : std::u16string(name);
}

// The given folders are searched in their order and before the built-in one, so a table there
// hides a built-in table of the same name.
std::optional<std::u16string> findByName(std::u16string_view name, const ui::Options& options) {
    for (const std::string& folder : options.plotStylePaths)
        if (auto found = findFileIgnoringCase(joinPath(absolutePath(widePath(folder)), name)))
            return found;
    return findFileIgnoringCase(joinPath(builtInFolder(), asBuiltInSpells(name)));
}

std::string builtInNames() {
    std::vector<std::string> names;
    for (const std::u16string& name : listFolder(builtInFolder()))
        names.push_back(toUtf8(name));
    std::ranges::sort(names);
    return fmt::format("{}", fmt::join(names, ", "));
}

std::u16string tableOf(const std::string& given, const ui::Options& options) {
    const std::u16string name = widePath(given);
    // Any slash counts, so "./my.ctb" is never sought in the plot-style paths.
    const bool hasFolder = name.find(u'/') != std::u16string::npos;
    const std::optional<std::u16string> found =
        hasFolder ? std::optional(absolutePath(name)) : findByName(name, options);
    if (!found)
        throw ui::UsageError(
            fmt::format("plot style table \"{}\" not found in the plot-style paths; the built-in ones are {}",
                        given, builtInNames()));
    // A name with a folder arrives here without any search, so it may lead to nothing or to a
    // folder.
    if (!isRegularFile(*found))
        throw ui::UsageError(
            fmt::format("plot style table {}", FileError(*found, isFolder(*found) ? EISDIR : ENOENT).what()));
    // The loaded table is a temporary and is dropped at once; only success matters.
    if (!PlotStyleTable().load(*found))
        throw ui::UsageError(fmt::format("plot style table {}",
                                         FileError(*found, "cannot be read as a plot style table").what()));
    return *found;
}

} // namespace

// When one name fails, those before it are already replaced, so a caller that still needs the
// names passes a copy.
void findPlotStyles(ui::Options& options) {
    for (std::string& name : options.plotStyles)
        name = NativePath(tableOf(name, options)).str();
}

} // namespace sheetwright

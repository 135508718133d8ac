#include "runtime/ui/options/Options.h"

#include "runtime/system/Text.h"
#include "runtime/system/files/Path.h"

namespace sheetwright::ui {

void checkOptions(const Options& options) {
    const bool hasPassword = !options.openPasswordFile.empty() || !options.permissionsPasswordFile.empty();
    if (options.standard == "pdfa" && hasPassword)
        throw UsageError("--standard pdfa does not allow a password");
    if (options.standard == "pdfa" && options.attachSource)
        throw UsageError("--standard pdfa does not allow --attach-source");
    if (!options.denied.empty() && options.permissionsPasswordFile.empty())
        throw UsageError("--deny needs --permissions-password-file");
    if (options.currentLayout && (!options.layouts.empty() || options.noModel))
        throw UsageError("--current-layout cannot be combined with --layout or --no-model");
    const std::size_t kinds =
        !plotStyleOfKind(options, u".ctb").empty() + !plotStyleOfKind(options, u".stb").empty();
    if (options.plotStyles.size() > kinds)
        throw UsageError("--plot-style takes one .ctb table and one .stb table");
}

std::u16string plotStyleOfKind(const Options& options, std::u16string_view extension) {
    for (const std::string& name : options.plotStyles)
        if (endsWithIgnoringCase(widePath(name), extension))
            return widePath(name);
    return {};
}

} // namespace sheetwright::ui

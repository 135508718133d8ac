#include "runtime/ui/options/Options.h"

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
}

} // namespace sheetwright::ui

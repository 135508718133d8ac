/*
 * Works out the path of a PDF. A path left for this job wins and is returned as it is; otherwise a
 * proposal is made from folder, drawing name and suffix, and the server may be asked to confirm
 * it.
 */
#include "module/conversion/settings/OutputPath.h"

#include "module/conversion/batch/OutputNames.h"
#include "module/platform/CRegistry.h"
#include "module/platform/ui/WTavenorPlotscribeX.h"
#include "runtime/system/RegistryKeys.h"
#include "runtime/system/Text.h"
#include "runtime/system/files/Folders.h"
#include "runtime/system/files/Path.h"

#include <algorithm>

namespace sheetwright {
namespace {

/// The path is left under the host executable's name, and is good for one conversion.
std::optional<std::u16string> takeJobControlPath() {
    // The subkey is the executable's file name in capitals: a host run from "host.exe" looks under
    // "HOST.EXE".
    const CRegistry job(RegistryRoot::CurrentUser,
                        joinPath(kPrinterJobControlKey, toUpper(PathFindFileNameW(executablePath()))));
    const auto path = job.getStringW(u"");
    // The key is deleted as soon as its path is read, or the next conversion would write to the
    // same file.
    if (path)
        job.deleteKeyTree();
    return path;
}

// A separator in a layout's name would otherwise point into another folder: "A/1" becomes "A_1".
std::u16string safeInFileName(std::u16string_view text) {
    std::u16string safe(text);
    std::ranges::replace_if(
        safe, [](char16_t c) { return isPathSeparator(c) || c < u' ' || c == u'\x7F'; }, u'_');
    return safe;
}

/// Only an extension of three letters is dropped: "Plan.final" is a name.
std::u16string_view stemOf(std::u16string_view path) {
    const std::u16string_view name = PathFindFileNameW(path);
    // The extension's size includes its dot, hence 4.
    return PathFindExtensionW(name).size() == 4 ? PathRemoveExtensionW(name) : name;
}

} // namespace

std::u16string GetOutputPdfPath(const OutputPathRequest& request) {
    const WTavenorPlotscribeX server;
    if (request.useJobControl)
        if (auto path = takeJobControlPath())
            return *path;

    const std::u16string folder =
        joinPath(request.folder.empty() ? PathRemoveFileSpecW(request.drawingFileName) : request.folder, u"");
    // The suffix is added after the path is made absolute, as plain text. "Plan.dwg" with the
    // suffix "-A/1" gives a stem that ends in "Plan-A_1".
    const std::u16string stem =
        absolutePath(joinPath(folder, stemOf(request.drawingFileName))) + safeInFileName(request.suffix);
    // While a batch has its name list, the stem goes through `claim` before the extension is
    // added.
    std::u16string proposal = (BatchOutputNames ? BatchOutputNames->claim(stem) : stem) + u".pdf";

    switch (request.confirmation) {
    case OutputPathRequest::Confirmation::ByUser:
        return server.application().askOutputPath(kHostMainWindow, folder,
                                                  server.settings().promptForFileName(), proposal);
    case OutputPathRequest::Confirmation::InBatchWindow:
        // The batch window is the owner here, and the user's setting for prompting is not
        // consulted.
        return server.application().askOutputPath(GetBatchProgressObject().windowHandle(), folder, false,
                                                  proposal);
    case OutputPathRequest::Confirmation::None:
        break;
    }
    return proposal;
}

} // namespace sheetwright

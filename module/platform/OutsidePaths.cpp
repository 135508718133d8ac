#include "module/platform/OutsidePaths.h"

#include "module/platform/CRegistry.h"
#include "runtime/system/RegistryKeys.h"
#include "runtime/system/files/Path.h"
#include "runtime/system/files/TempFolder.h"

namespace sheetwright {

std::optional<std::u16string> GetConverterInstallPath() {
    static std::optional<std::u16string> folder;
    if (!folder) {
        folder = CRegistry(RegistryRoot::LocalMachine, kConverterAppPathKey).getStringW(u"Path");
        if (folder && !folder->empty() && isPathSeparator(folder->back()))
            folder->pop_back();
    }
    return folder;
}

std::u16string InConverterFolder(std::u16string_view relativePath) {
    return GetConverterInstallPath().value_or(u"").append(relativePath);
}

TempFile MakeTempPdfName() {
    return TempFile(u"_sheetwright", u".pdf");
}

} // namespace sheetwright

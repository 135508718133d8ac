#include "runtime/cad/editor/PrinterJob.h"

#include "runtime/system/CodePage.h"
#include "runtime/system/RegistryKeys.h"
#include "runtime/system/files/Path.h"

#include <algorithm>

namespace sheetwright {

std::u16string printerJobKey(std::u16string_view drawingPath, std::u16string_view layoutName) {
    // The spooler knows the layout only by its name in the ANSI code page.
    std::u16string job = std::u16string(PathRemoveExtensionW(absolutePath(drawingPath))) + u' ' +
                         decodeText(encodeText(layoutName)) + u" (1)";
    std::ranges::replace(job, u'\\', u'/');
    return std::u16string(kPrinterJobControlKey) + u'\\' + job;
}

} // namespace sheetwright

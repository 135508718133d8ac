// An automation client. It starts the host, has the module offer its automation object, and asks that
// for a PDF with bookmarks and layers:
//
//     create-pdf plan.dxf plan.pdf [LAYOUT...]
#include "app/Runtime.h"
#include "module/host/automation/ITvnrAcadPlotscribe20140.h"
#include "runtime/system/Text.h"
#include "runtime/system/com/ClassTable.h"
#include "runtime/system/files/Files.h"
#include "runtime/system/process/Termination.h"

#include <fmt/core.h>

#include <cstdio>
#include <cstdlib>

using namespace sheetwright;

int main(int count, char** arguments) try {
    if (count < 3) {
        fmt::print(stderr, "usage: create-pdf DRAWING PDF [LAYOUT...]\n");
        return EXIT_FAILURE;
    }
    const std::u16string output = absolutePath(widePath(arguments[2]));
    std::vector<std::u16string> layouts;
    for (int i = 3; i < count; ++i)
        layouts.push_back(fromUtf8(arguments[i]));

    handleTerminationSignals();
    const Runtime runtime;
    runtime.openDrawing(arguments[1]).sendCommand(u"PDFEL _R");
    const auto converter = CoCreateInstance(kPlotscribeClassId).query<ITvnrAcadPlotscribe20140>();

    const std::int32_t flags = kAddBookmarks | kConvertAllLayers | kConvertAllLayouts;
    std::int32_t layoutMatch = 0;
    throwIfFailed(
        converter->CreatePDF(output, {}, {}, std::vector<Variant>{flags, layouts}, {}, {}, &layoutMatch));
    if (layoutMatch != 0)
        fmt::print(stderr, "{} of those layouts exist\n", layoutMatch > 0 ? "only some" : "none");

    // The call succeeds after any attempt, so the file is the evidence.
    return isRegularFile(output) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}

#include "fuzz/targets/Harness.h"

#include "app/Runtime.h"
#include "runtime/cad/dxf/ReadError.h"
#include "runtime/system/ScopeExit.h"
#include "runtime/system/WorkBudget.h"
#include "runtime/system/files/Files.h"
#include "runtime/system/files/OutputFile.h"
#include "runtime/system/files/TempFolder.h"

#include <cstdlib>

namespace sheetwright::fuzz {

std::u16string placeFile(std::u16string_view name, std::string_view bytes) {
    std::u16string path = joinPath(privateFolder(), name);
    writeFile(path, bytes);
    return path;
}

void convert(std::string_view dxf, ui::Options options, const std::function<void(AcDbDatabase&)>& prepare) {
    // With so little allowed, an input that still takes long has found work that nothing counts.
    const ScopedValue smallBudget(WorkBudget::ceiling, 100'000.0);
    options.output = "/dev/null";
    options.quiet = true;
    options.dwgCommand.clear();
    const Runtime runtime(options);
    try {
        AcApDocument& drawing = runtime.openDrawing(NativePath(placeFile(u"drawing.dxf", dxf)).str());
        if (prepare)
            prepare(*drawing.database());
    } catch (const dxf::ReadError&) {
        return;
    } catch (const FileError&) {
        // It passes for DWG, which is another program's to read.
        return;
    }
    if (runCommandLine(u"PDF") != CommandOutcome::Succeeded)
        std::abort();
}

} // namespace sheetwright::fuzz

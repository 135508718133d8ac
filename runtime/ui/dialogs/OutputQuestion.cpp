#include "runtime/ui/dialogs/OutputQuestion.h"

#include "runtime/system/files/Files.h"
#include "runtime/ui/dialogs/Terminal.h"

namespace sheetwright::ui {

std::u16string askOutputPath(const std::u16string& proposal, const std::string& chosen, bool prompt) {
    std::u16string path = chosen.empty() ? proposal : widePath(chosen);
    if (prompt) {
        const auto answer = ask("PDF to write", NativePath(path).str());
        if (!answer)
            return {};
        if (!answer->empty())
            path = widePath(*answer);
    }
    if (path == kStandardOutput)
        return std::u16string(kStandardOutputPath);
    return absolutePath(isFolder(path) ? joinPath(path, PathFindFileNameW(proposal)) : path);
}

} // namespace sheetwright::ui

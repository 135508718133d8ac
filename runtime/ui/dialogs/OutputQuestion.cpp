#include "runtime/ui/dialogs/OutputQuestion.h"

#include "runtime/system/files/Files.h"
#include "runtime/system/files/OutputFile.h"
#include "runtime/ui/dialogs/Terminal.h"

#include <cstdlib>

namespace sheetwright::ui {

namespace {

/// As a shell would: "~" and "~/plans" are in the home folder.
std::u16string withHomeExpanded(const std::string& typed) {
    const char* home = std::getenv("HOME");
    if (!home || !(typed == "~" || typed.starts_with("~/")))
        return widePath(typed);
    return widePath(home + typed.substr(1));
}

std::u16string resolved(const std::u16string& path, const std::u16string& proposal) {
    if (path == kStandardOutput)
        return std::u16string(kStandardOutputPath);
    return absolutePath(isFolder(path) ? joinPath(path, PathFindFileNameW(proposal)) : path);
}

} // namespace

std::u16string askOutputPath(const std::u16string& proposal, const std::string& chosen, bool prompt) {
    const std::u16string path = chosen.empty() ? proposal : widePath(chosen);
    if (!prompt)
        return resolved(path, proposal);
    // A path that cannot be written is asked for again, rather than found out after the conversion.
    while (const auto answer = ask("PDF to write", NativePath(path).str())) {
        const std::u16string target = resolved(answer->empty() ? path : withHomeExpanded(*answer), proposal);
        try {
            checkWritable(target);
            return target;
        } catch (const FileError& error) {
            say(error.what());
        }
    }
    return {};
}

} // namespace sheetwright::ui

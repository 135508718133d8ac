// Runs a target on the inputs given, with any compiler: fuzz-replay TARGET FILE-OR-FOLDER...
#include "fuzz/targets/Targets.h"
#include "runtime/system/files/Files.h"

#include <iostream>
#include <span>

namespace sheetwright::fuzz {
namespace {

void replay(const Target& target, const std::u16string& path) {
    if (isFolder(path)) {
        for (const std::u16string& name : listFolder(path))
            replay(target, joinPath(path, name));
        return;
    }
    std::cerr << NativePath(path).str() << '\n';
    target.run(readFile(path));
}

} // namespace
} // namespace sheetwright::fuzz

int main(int count, char** arguments) {
    using namespace sheetwright;
    const fuzz::Target& target = fuzz::targetNamed(count > 1 ? arguments[1] : "");
    for (const char* path : std::span(arguments + 2, arguments + count))
        fuzz::replay(target, widePath(path));
}

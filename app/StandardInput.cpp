#include "app/StandardInput.h"

#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/dxf/DxfReader.h"
#include "runtime/cad/editor/AcEditor.h"
#include "runtime/cad/editor/opening/Layouts.h"
#include "runtime/system/files/Files.h"
#include "runtime/system/files/OutputFile.h"
#include "runtime/system/files/TempFolder.h"

#include <unistd.h>

#include <array>
#include <cerrno>

namespace sheetwright {
namespace {

constexpr std::size_t kChunkSize = 1 << 16;

/// The copy is a file, so that the drawing can be attached to its PDF and its size known, as a named one's.
std::u16string copyInput() {
    // A folder of its own, so that nothing else lies beside the drawing.
    const std::u16string folder = joinPath(privateFolder(), u"standard input");
    if (!makeFolders(folder))
        throw FileError(folder, "the folder cannot be made");
    const std::u16string path = joinPath(folder, u"standard input.dxf");

    OutputFile copy(path);
    std::array<char, kChunkSize> chunk{};
    while (true) {
        const ssize_t count = ::read(STDIN_FILENO, chunk.data(), chunk.size());
        if (count == 0)
            break;
        if (count < 0 && errno != EINTR)
            throw FileError(std::string(kStandardInputName), errno);
        if (count > 0)
            copy.write({chunk.data(), static_cast<std::size_t>(count)});
    }
    copy.commit();
    return path;
}

} // namespace

std::unique_ptr<AcDbDatabase> readStandardInput() {
    const std::u16string copy = copyInput();
    auto database = std::make_unique<AcDbDatabase>();
    acedEditor().announceDatabase(*database);
    database->setFileName(copy);
    dxf::read(MappedFile(copy).text(), std::string(kStandardInputName), *database);
    completeLayouts(*database);
    database->setPlaceName(absolutePath(PathFindFileNameW(copy)));
    return database;
}

} // namespace sheetwright

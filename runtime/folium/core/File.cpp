// Open files and temporary files.

#include "runtime/folium/core/File.h"

#include "runtime/folium/core/Failure.h"
#include "runtime/folium/core/Tables.h"
#include "runtime/system/files/Files.h"
#include "runtime/system/files/TempFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <memory>

namespace sheetwright::folium {

namespace {

FilePath tempPath() {
    return {NativePath(makeTempFile(u"_plsc")).str()};
}

void deleteFile(const FilePath& path) {
    removeFile(path.native);
}

std::uint64_t freeSpace(const FilePath& path) {
    return std::filesystem::space(path.native).available;
}

File* openFileEx(const FilePath& path, FileMode mode) {
    // The caller owns the handle until it passes it to `closeFile`. If the constructor throws,
    // there is nothing to close.
    return std::make_unique<File>(path, mode).release();
}

void closeFile(File* file) {
    // Takes the ownership back, and the file is deleted when the scope ends. A null handle is
    // accepted here, unlike in the operations that go through `required`.
    const std::unique_ptr<File> closed(file);
}

std::uint64_t fileSize(File* file) {
    return required(file).size();
}

void readFileAt(File* file, std::uint64_t position, std::span<std::byte> target) {
    required(file).readAt(position, target);
}

void writeFile(File* file, std::span<const std::byte> bytes) {
    required(file).write(bytes);
}

} // namespace

// `path_` is declared before `descriptor_` and so is ready when `open` reads it. Every mode but
// Read creates the file, with access for its owner alone, or empties the one that is there.
File::File(const FilePath& path, FileMode mode)
    : path_(path.native),
      descriptor_(::open(path_.c_str(),
                         O_CLOEXEC | (mode == FileMode::Read ? O_RDONLY : O_WRONLY | O_CREAT | O_TRUNC),
                         S_IRUSR | S_IWUSR)) {
    if (!descriptor_)
        throw FileError(path_, errno);
}

std::uint64_t File::size() const {
    return fileInfo(path_).value_or(FileInfo{}).size;
}

// `pread` takes its own position and leaves the descriptor's where it was, so reads do not depend
// on one another. It may also give less than was asked: if 100 bytes are wanted and 60 come, the
// next turn asks for 40 at a position 60 further on. An empty target reads nothing.
void File::readAt(std::uint64_t position, std::span<std::byte> target) const {
    while (!target.empty()) {
        const ssize_t count =
            ::pread(descriptor_.number(), target.data(), target.size(), static_cast<off_t>(position));
        if (count == 0)
            throw FileError(path_, "ends too early");
        // A call that a signal interrupted passes both this test and the next one, and the loop
        // tries it again.
        if (count < 0 && errno != EINTR)
            throw FileError(path_, errno);
        if (count > 0) {
            position += static_cast<std::uint64_t>(count);
            target = target.subspan(static_cast<std::size_t>(count));
        }
    }
}

void File::write(std::span<const std::byte> bytes) {
    // The error's reason is taken from errno, so nothing may come between the failed write and the
    // throw that could change it.
    if (!descriptor_.writeAll({reinterpret_cast<const char*>(bytes.data()), bytes.size()}))
        throw FileError(path_, errno);
}

void addOpenFileOperations(Tables& tables) {
    ScrivSupportTable& table = tables.scrivSupport;
    table.tempPath = entry<tempPath>;
    table.removeFile = entry<deleteFile>;
    table.freeSpace = entry<freeSpace>;
    table.openFileEx = entry<openFileEx>;
    table.closeFile = entry<closeFile>;
    table.fileSize = entry<fileSize>;
    table.readFileAt = entry<readFileAt>;
    table.writeFile = entry<writeFile>;
}

} // namespace sheetwright::folium

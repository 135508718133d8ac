// Reading files and asking about them. Only regular files are ever read: a drawing that names a pipe
// or a device as its font must not hang the program.
#pragma once

#include "runtime/system/files/Path.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sheetwright {

/// A file could not be read or written. The message reads "plan.dxf: No such file or directory".
class FileError : public std::runtime_error {
public:
    FileError(const NativePath& path, std::string_view reason);
    /// With the system's words for an `errno` value.
    FileError(const NativePath& path, int errorNumber);
};

/// The whole file. Throws `FileError`, also for a file of more than `maxSize` bytes.
std::string readFile(const NativePath& path,
                     std::uint64_t maxSize = std::numeric_limits<std::uint64_t>::max());

/// A whole file mapped into memory for reading. Only the pages that a reader touches are read, so a reader
/// takes no more of a file than its format needs.
class MappedFile {
public:
    /// Throws `FileError`, also for a file of more than `maxSize` bytes.
    explicit MappedFile(const NativePath& path,
                        std::uint64_t maxSize = std::numeric_limits<std::uint64_t>::max());
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile other) noexcept;
    ~MappedFile();

    std::string_view text() const { return {static_cast<const char*>(address_), size_}; }
    std::span<const std::uint8_t> bytes() const {
        return {static_cast<const std::uint8_t*>(address_), size_};
    }

    /// Lets the system take back the memory of the first `size` bytes. They can still be read.
    void releaseUpTo(std::size_t size) const;

private:
    void* address_ = nullptr;
    std::size_t size_ = 0;
    /// What was released before, which a reader that goes on through the file does not read again.
    mutable std::size_t released_ = 0;
};

struct FileInfo {
    std::uint64_t size = 0;
    std::int64_t created = 0; ///< seconds since 1970; `modified` where the file system does not know
    std::int64_t modified = 0;
};

/// Nothing unless the path names a regular file.
std::optional<FileInfo> fileInfo(const NativePath& path);
bool isRegularFile(const NativePath& path);
bool isFolder(const NativePath& path);
/// True when both paths exist and lead to the same file, through whatever links.
bool isSameFile(const NativePath& first, const NativePath& second);

/// The names in a folder, sorted; none when it cannot be read.
std::vector<std::u16string> listFolder(const NativePath& folder);

/// The regular file at `path`, with each component matched ignoring case where it does not exist as written.
std::optional<std::u16string> findFileIgnoringCase(std::u16string_view path);
/// The same for anything at all of that name: a folder, a device, a pipe.
std::optional<std::u16string> findEntryIgnoringCase(std::u16string_view path);

/// Makes the folder and those above it; true when it exists afterwards.
bool makeFolders(const NativePath& folder);
bool removeFile(const NativePath& path);
/// Removes a folder only when it is empty.
bool removeFolder(const NativePath& folder);

} // namespace sheetwright

/*
 * Opens files for reading under two conditions, that they are regular and within a size limit, and
 * answers questions about paths. Whole-file reading and mapping both pass through the same opening
 * helpers, so a file refused by one is refused by the other. The searches that ignore case share
 * one recursive helper and differ only in the test that a candidate must pass. Failures to read
 * content are thrown, while the queries and the removals report theirs in the result.
 */
#include "runtime/system/files/Files.h"

#include "runtime/system/Text.h"
#include "runtime/system/files/FileDescriptor.h"
#include "runtime/system/files/FolderIndex.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <system_error>
#include <utility>

namespace sheetwright {
namespace {

struct RegularFile {
    FileDescriptor descriptor;
    std::size_t size = 0;
};

RegularFile openRegularFile(const NativePath& path) {
    // Opening a device can have effects of its own, so the path is examined first. The open file is
    // examined again, and opened without waiting, in case the path has changed in between.
    const auto requireRegular = [&](int result, const struct stat& status) {
        // `errno` must still be that of the call whose result is passed in, so nothing that could
        // change it may come between the two.
        if (result != 0)
            throw FileError(path, errno);
        if (!S_ISREG(status.st_mode))
            throw FileError(path,
                            S_ISDIR(status.st_mode) ? "is a folder, not a file" : "is not a regular file");
    };
    struct stat status {};
    requireRegular(::stat(path.c_str(), &status), status);
    FileDescriptor descriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    // A failed open is passed on as -1, so that it raises the error that `open` left. The size
    // returned below comes from the open file, not from the first look at the path.
    requireRegular(descriptor ? ::fstat(descriptor.number(), &status) : -1, status);
    return {std::move(descriptor), static_cast<std::size_t>(status.st_size)};
}

/// The one bound of every reader on the size of a file: one past it is left alone, however it is read.
RegularFile openWithin(const NativePath& path, std::uint64_t maxSize) {
    RegularFile file = openRegularFile(path);
    // A file of exactly `maxSize` bytes is still accepted. The check comes before any content is
    // read or mapped.
    if (file.size > maxSize)
        throw FileError(path, fmt::format("is too large, at {} MiB; at most {} MiB is read", file.size >> 20,
                                          maxSize >> 20));
    return file;
}

// Tries the path as written, then settles the parent folder by recursion and looks in it for other
// spellings of the last component. For "Fonts/A.TTF" where the disk has "fonts/a.ttf", the inner
// call finds "fonts" in the current folder and the outer one then finds "a.ttf" in "fonts".
std::optional<std::u16string> findIgnoringCase(std::u16string_view path,
                                               bool (*isWanted)(const NativePath&)) {
    if (isWanted(path))
        return std::u16string(path);
    const auto name = PathFindFileNameW(path);
    const auto parent = PathRemoveFileSpecW(path);
    // Ends the recursion: there is no last component to look for, or taking it off left the path
    // as long as it was.
    if (name.empty() || parent.size() == path.size())
        return std::nullopt;
    const auto folder = parent.empty() ? std::u16string() : findIgnoringCase(parent, isFolder);
    if (!folder)
        return std::nullopt;
    // A relative path of one component has an empty parent. The current folder is then listed as
    // ".", but the result is joined to the empty parent and so gets no "." in front.
    for (const auto& entry : spellingsInFolder(folder->empty() ? u"." : *folder, name))
        if (isWanted(joinPath(*folder, entry)))
            return joinPath(*folder, entry);
    return std::nullopt;
}

} // namespace

FileError::FileError(const NativePath& path, std::string_view reason)
    : std::runtime_error(path.str() + ": " + std::string(reason)) {}

FileError::FileError(const NativePath& path, int errorNumber)
    : FileError(path, std::generic_category().message(errorNumber)) {}

std::string readFile(const NativePath& path, std::uint64_t maxSize) {
    const RegularFile file = openWithin(path, maxSize);
    std::string bytes = file.descriptor.readFromStart(file.size);
    // The file may have shrunk since its size was taken, or a read may have failed; part of a file
    // is not passed off as the whole. Bytes added in the meantime are left out.
    if (bytes.size() != file.size)
        throw FileError(path, "could not be read to its end");
    return bytes;
}

MappedFile::MappedFile(const NativePath& path, std::uint64_t maxSize) {
    const RegularFile file = openWithin(path, maxSize);
    // `mmap` refuses a length of zero. An empty file therefore stays unmapped, with a null address
    // and empty views.
    if (file.size == 0)
        return;
    // The mapping outlives the descriptor, which closes at the end of this constructor.
    void* address = ::mmap(nullptr, file.size, PROT_READ, MAP_PRIVATE, file.descriptor.number(), 0);
    if (address == MAP_FAILED)
        throw FileError(path, errno);
    address_ = address;
    size_ = file.size;
}

// The source is left without an address, so that only one of the two objects unmaps the memory.
MappedFile::MappedFile(MappedFile&& other) noexcept
    : address_(std::exchange(other.address_, nullptr)), size_(std::exchange(other.size_, 0)),
      released_(std::exchange(other.released_, 0)) {}

MappedFile& MappedFile::operator=(MappedFile other) noexcept {
    // The old mapping passes to the parameter and is unmapped when that is destroyed.
    std::swap(address_, other.address_);
    std::swap(size_, other.size_);
    std::swap(released_, other.released_);
    return *this;
}

MappedFile::~MappedFile() {
    if (address_)
        ::munmap(address_, size_);
}

// Releasing the whole start again each time would have the system walk ever more pages that it has already
// taken back.
void MappedFile::releaseUpTo(std::size_t size) const {
    const auto pageSize = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    // Rounded down to whole pages, so the page that a reader is still in is kept. With pages of
    // 4096 bytes, 10000 gives 8192; a later call with 13000 gives 12288 and releases only the
    // bytes from 8192 on. `released_` thus stays a multiple of the page size, as `madvise`
    // requires of its start.
    const std::size_t end = std::min(size, size_) / pageSize * pageSize;
    if (!address_ || end <= released_)
        return;
    ::madvise(static_cast<char*>(address_) + released_, end - released_, MADV_DONTNEED);
    released_ = end;
}

std::optional<FileInfo> fileInfo(const NativePath& path) {
    struct statx status {};
    if (::statx(AT_FDCWD, path.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &status) != 0 ||
        !S_ISREG(status.stx_mode))
        return std::nullopt;
    // The mask tells whether the file system supplied a time of birth. The earlier time wins: born
    // at 2000 and modified at 1500 gives 1500 for both.
    const std::int64_t modified = status.stx_mtime.tv_sec;
    // A copied file is born after its last change.
    const std::int64_t created =
        status.stx_mask & STATX_BTIME ? std::min<std::int64_t>(status.stx_btime.tv_sec, modified) : modified;
    return FileInfo{status.stx_size, created, modified};
}

bool isRegularFile(const NativePath& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool isFolder(const NativePath& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool isSameFile(const NativePath& first, const NativePath& second) {
    std::error_code ignored;
    // A path that does not exist sets the error code and gives false instead of throwing.
    return std::filesystem::equivalent(first.str(), second.str(), ignored);
}

std::vector<std::u16string> listFolder(const NativePath& folder) {
    std::vector<std::u16string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder.str(), error), end; !error && entry != end;
         entry.increment(error))
        names.push_back(widePath(entry->path().filename().native()));
    // The system returns entries in no particular order; sorting makes the result repeatable.
    std::ranges::sort(names);
    return names;
}

std::optional<std::u16string> findFileIgnoringCase(std::u16string_view path) {
    // The limit on length also bounds the recursion, which goes one level deeper for each
    // component.
    return path.size() < PATH_MAX ? findIgnoringCase(path, isRegularFile) : std::nullopt;
}

std::optional<std::u16string> findEntryIgnoringCase(std::u16string_view path) {
    const auto exists = [](const NativePath& candidate) {
        struct stat status {};
        return ::stat(candidate.c_str(), &status) == 0;
    };
    return path.size() < PATH_MAX ? findIgnoringCase(path, exists) : std::nullopt;
}

bool makeFolders(const NativePath& folder) {
    std::error_code ignored;
    // The error can be ignored because the check below settles the result, also when the folder
    // was there already.
    std::filesystem::create_directories(folder.str(), ignored);
    return isFolder(folder);
}

bool removeFile(const NativePath& path) {
    // Given a symbolic link, this removes the link and not the file it leads to.
    return ::unlink(path.c_str()) == 0;
}

bool removeFolder(const NativePath& folder) {
    return ::rmdir(folder.c_str()) == 0;
}

} // namespace sheetwright

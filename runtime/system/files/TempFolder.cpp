#include "runtime/system/files/TempFolder.h"

#include "runtime/system/ScopeExit.h"
#include "runtime/system/Text.h"
#include "runtime/system/files/FileDescriptor.h"
#include "runtime/system/files/Files.h"
#include "runtime/system/process/Termination.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <utility>
#include <vector>

namespace sheetwright {
namespace {

constexpr std::u16string_view kFolderPrefix = u"sheetwright-";
/// Locked for as long as the folder's process lives. The kernel lifts the lock however the process ends,
/// even by `kill -9`, so a later process can tell a folder that nobody will remove.
constexpr std::u16string_view kOwnerLock = u"owner.lock";

pid_t folderOwner = 0;

/// True once the folder's owner holds its lock.
bool lockAsOwner(const std::u16string& folder) {
    // Under another name until it is locked, so that nobody takes the folder for one left behind.
    const NativePath unlocked(joinPath(folder, u"owner.new"));
    static FileDescriptor lock(::open(unlocked.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    return lock && ::flock(lock.number(), LOCK_EX | LOCK_NB) == 0 &&
           ::rename(unlocked.c_str(), NativePath(joinPath(folder, kOwnerLock)).c_str()) == 0;
}

/// Whether the folder is ours and its owner has ended.
bool isLeftBehind(const std::u16string& folder) {
    struct stat status {};
    const NativePath path(folder);
    if (::lstat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::getuid())
        return false;
    const FileDescriptor lock(
        ::open(NativePath(joinPath(folder, kOwnerLock)).c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC));
    return lock && ::flock(lock.number(), LOCK_EX | LOCK_NB) == 0;
}

/// The folders in `parent` that may be ours. A shared folder can hold thousands of entries, so only the
/// names are read, and only those that begin as ours do are looked at any further.
std::vector<std::u16string> foldersNamedAsOurs(const std::u16string& parent) {
    const std::string prefix = NativePath(kFolderPrefix).str();
    const NativePath native(parent);
    std::vector<std::u16string> folders;
    DIR* const entries = ::opendir(native.c_str());
    if (!entries)
        return folders;
    const ScopeExit close([&] { ::closedir(entries); });
    while (const dirent* entry = ::readdir(entries))
        if (std::string_view(entry->d_name).starts_with(prefix))
            folders.push_back(joinPath(parent, widePath(entry->d_name)));
    return folders;
}

void removeFoldersLeftBehind(const std::u16string& parent) {
    for (const std::u16string& folder : foldersNamedAsOurs(parent))
        if (isLeftBehind(folder))
            removeTree(NativePath(folder).str());
}

std::string makePrivateFolder() {
    const char* chosen = std::getenv("TMPDIR");
    const std::u16string parent = absolutePath(widePath(chosen && *chosen ? chosen : "/tmp"));
    removeFoldersLeftBehind(parent);
    std::string folder = NativePath(joinPath(parent, std::u16string(kFolderPrefix) + u"XXXXXX")).str();
    if (!::mkdtemp(folder.data()))
        throw FileError(parent, errno);
    // A folder that cannot be locked is still removed on every way out but a kill.
    lockAsOwner(widePath(folder));
    folderOwner = ::getpid();
    return folder;
}

} // namespace

const std::u16string& privateFolder() {
    const SignalsPostponed postponed;
    static const Leftover folder(makePrivateFolder());
    static const std::u16string path = widePath(folder.path());
    return path;
}

bool isPrivateFile(std::string_view nativePath) {
    static const std::string folder = NativePath(privateFolder()).str() + '/';
    return nativePath.starts_with(folder);
}

std::u16string makeTempFile(std::u16string_view prefix, std::u16string_view extension) {
    static std::atomic<unsigned> counter;
    std::u16string path = joinPath(privateFolder(), prefix);
    // A forked copy shares the folder, and the count, with its parent.
    if (::getpid() != folderOwner)
        path.append(fromUtf8(std::to_string(::getpid()) + "-"));
    path.append(fromUtf8(std::to_string(++counter))).append(extension);
    const NativePath native(path);
    if (!FileDescriptor(::open(native.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666)))
        throw FileError(native, errno);
    return path;
}

TempFile::TempFile(std::u16string_view prefix, std::u16string_view extension)
    : path_(makeTempFile(prefix, extension)) {}

TempFile::TempFile(TempFile&& other) noexcept : path_(std::exchange(other.path_, {})) {}

TempFile& TempFile::operator=(TempFile other) noexcept {
    path_.swap(other.path_);
    return *this;
}

TempFile::~TempFile() {
    if (!path_.empty())
        removeFile(path_);
}

} // namespace sheetwright

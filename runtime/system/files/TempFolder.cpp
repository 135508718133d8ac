#include "runtime/system/files/TempFolder.h"

#include "runtime/system/Text.h"
#include "runtime/system/files/FileDescriptor.h"
#include "runtime/system/files/Files.h"
#include "runtime/system/process/Termination.h"

#include <fcntl.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <utility>

namespace sheetwright {
namespace {

std::string makePrivateFolder() {
    const char* chosen = std::getenv("TMPDIR");
    const std::u16string parent = absolutePath(widePath(chosen && *chosen ? chosen : "/tmp"));
    std::string folder = NativePath(joinPath(parent, u"sheetwright-XXXXXX")).str();
    if (!::mkdtemp(folder.data()))
        throw FileError(parent, errno);
    return folder;
}

} // namespace

const std::u16string& privateFolder() {
    const SignalsPostponed postponed;
    static const Leftover folder(makePrivateFolder());
    static const std::u16string path = widePath(folder.path());
    return path;
}

std::u16string makeTempFile(std::u16string_view prefix, std::u16string_view extension) {
    static std::atomic<unsigned> counter;
    std::u16string path = joinPath(privateFolder(), prefix);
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

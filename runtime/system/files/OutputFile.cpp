#include "runtime/system/files/OutputFile.h"

#include "runtime/system/files/Files.h"
#include "runtime/system/files/TempFolder.h"
#include "runtime/system/process/WorkerPool.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <optional>
#include <utility>

namespace sheetwright {
namespace {

constexpr std::size_t kBufferSize = 64 * 1024;
constexpr mode_t kReadWriteForAll = 0666;
constexpr mode_t kPermissionBits = 0777;
constexpr const char* kOwnDescriptors = "/proc/self/fd/";

const CommitsHandedOver::Receiver* handOverReceiver = nullptr;

std::string behindLinks(const NativePath& path) {
    std::error_code error;
    if (!std::filesystem::is_symlink(path.str(), error))
        return path.str();
    const auto resolved = std::filesystem::canonical(path.str(), error);
    return error ? path.str() : resolved.native();
}

/// With its last slash; "./" for a name without a folder.
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

/// A name in the folder that no other writer uses, in this process or another.
std::string partialName(const std::string& folder) {
    static std::atomic<unsigned> counter;
    return folder + ".sheetwright-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".part";
}

/// The number of this process's own descriptor that a path such as /dev/stdout names.
std::optional<int> ownDescriptorOf(std::string_view path) {
    constexpr std::pair<std::string_view, int> kStreams[] = {{"/dev/stdout", STDOUT_FILENO},
                                                             {"/dev/stderr", STDERR_FILENO}};
    for (const auto& [name, number] : kStreams)
        if (path == name)
            return number;
    for (const std::string_view folder : {"/dev/fd/", kOwnDescriptors}) {
        int number = -1;
        const std::string_view digits = path.substr(std::min(path.size(), folder.size()));
        if (path.starts_with(folder) &&
            std::from_chars(digits.data(), digits.data() + digits.size(), number).ptr ==
                digits.data() + digits.size())
            return number;
    }
    return std::nullopt;
}

/// Freeing the blocks of a large file takes milliseconds once its last name goes. The file that a new one
/// replaces is therefore held across the rename and let go of on a worker, beside the work that follows;
/// the process waits for that before it ends.
void replaceFile(const std::string& partialPath, const std::string& destination, const NativePath& target) {
    FileDescriptor replaced(::open(destination.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (std::rename(partialPath.c_str(), destination.c_str()) != 0)
        throw FileError(target, errno);
    if (!replaced)
        return;
    static std::mutex mutex;
    static Job<void> lettingGo;
    const std::lock_guard lock(mutex);
    lettingGo = WorkerPool::shared().run([file = std::move(replaced)]() mutable { file.close(); });
}

bool isDeviceOrPipe(const NativePath& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode);
}

} // namespace

OutputFile::OutputFile(NativePath target) : target_(std::move(target)), destination_(behindLinks(target_)) {
    if (isFolder(target_))
        throw FileError(target_, EISDIR);
    // A stream is written where it stands, even when it is a file: the shell may have opened it to append.
    if (const std::optional<int> own = ownDescriptorOf(target_.str()))
        descriptor_ = FileDescriptor(::fcntl(*own, F_DUPFD_CLOEXEC, 0));
    else if (isDeviceOrPipe(target_))
        descriptor_ = FileDescriptor(::open(target_.c_str(), O_WRONLY | O_CLOEXEC));
    else
        createPartialFile();
    if (!descriptor_)
        throw FileError(target_, errno);
}

void OutputFile::createPartialFile() {
    struct stat existing {};
    const bool exists = ::stat(destination_.c_str(), &existing) == 0;
    // A rename would replace a write-protected file without asking.
    if (exists ? ::access(destination_.c_str(), W_OK) != 0 : errno != ENOENT)
        return;

    const std::string folder = folderOf(destination_);
    // A file without a name can be given one only through its descriptor's entry in /proc.
    if (::access(kOwnDescriptors, X_OK) == 0)
        descriptor_ =
            FileDescriptor(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, kReadWriteForAll));
    unnamed_ = static_cast<bool>(descriptor_);
    if (!unnamed_) {
        const SignalsPostponed postponed;
        std::string name;
        do {
            name = partialName(folder);
            descriptor_ = FileDescriptor(
                ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kReadWriteForAll));
        } while (!descriptor_ && errno == EEXIST);
        if (!descriptor_)
            return;
        partialFile_.emplace(name);
    }
    if (exists)
        ::fchmod(descriptor_.number(), existing.st_mode & kPermissionBits);
}

void OutputFile::nameUnnamedFile(const CommitsHandedOver::Receiver* receiver) {
    const std::string self = kOwnDescriptors + std::to_string(descriptor_.number());
    const SignalsPostponed postponed;
    while (true) {
        std::string name = partialName(folderOf(destination_));
        if (receiver) {
            // A name that the process's own number gives cannot be another's to take meanwhile.
            if (::access(name.c_str(), F_OK) == 0)
                continue;
            (*receiver)(name, destination_);
        }
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return void(partialFile_.emplace(std::move(name)));
        if (errno != EEXIST)
            throw FileError(target_, errno);
    }
}

void OutputFile::write(std::string_view bytes) {
    if (buffer_.size() + bytes.size() > kBufferSize)
        flush();
    if (bytes.size() <= kBufferSize)
        buffer_ += bytes;
    else if (!descriptor_.writeAll(bytes))
        throw FileError(target_, errno);
}

void OutputFile::flush() {
    if (!descriptor_.writeAll(buffer_))
        throw FileError(target_, errno);
    buffer_.clear();
}

void OutputFile::commit() {
    if (isCancelRequested())
        throw FileError(target_, ECANCELED);
    flush();
    // The process's own temporary files are its to use at once. A file that is handed over is told of, named
    // and let go in one step, so that a signal never leaves it behind unknown. Not even a kill, which nothing
    // postpones, can: the file is told of before it has a name, and the other process removes a name that was
    // told of and never completed.
    const bool handedOver = handOverReceiver && !isPrivateFile(destination_);
    std::optional<SignalsPostponed> postponed;
    if (handedOver)
        postponed.emplace();
    const bool toldOf = unnamed_ && handedOver;
    if (unnamed_)
        nameUnnamedFile(toldOf ? handOverReceiver : nullptr);
    if (!descriptor_.close())
        throw FileError(target_, errno);
    if (partialFile_ && handedOver) {
        if (!toldOf)
            (*handOverReceiver)(partialFile_->path(), destination_);
        partialFile_->release();
    } else if (partialFile_) {
        replaceFile(partialFile_->path(), destination_, target_);
    }
    partialFile_.reset();
}

CommitsHandedOver::CommitsHandedOver(Receiver receiver) : receiver_(std::move(receiver)) {
    handOverReceiver = &receiver_;
}

CommitsHandedOver::~CommitsHandedOver() {
    handOverReceiver = nullptr;
}

void placeHandedOverFile(const std::string& partialPath, const std::string& destination) {
    replaceFile(partialPath, destination, NativePath(destination));
}

void writeFile(const NativePath& target, std::string_view bytes) {
    OutputFile file(target);
    file.write(bytes);
    file.commit();
}

void copyFile(const NativePath& source, const NativePath& target) {
    writeFile(target, MappedFile(source).text());
}

void moveFile(const NativePath& source, const NativePath& target) {
    copyFile(source, target);
    removeFile(source);
}

void checkWritable(const NativePath& target) {
    // Opening a pipe for a trial would end its reader's input.
    if (!isDeviceOrPipe(target))
        const OutputFile trial(target);
}

std::u16string placeOfOutput(const NativePath& target) {
    return ownDescriptorOf(target.str()) ? absolutePath(u"standard output") : widePath(target.str());
}

} // namespace sheetwright

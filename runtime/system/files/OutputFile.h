// Writing files so that the target is either complete or untouched: the bytes go to a file without a name
// in the target's folder, which is named and renamed at the end. Where the file system cannot make such a
// file, it has a temporary name from the start. Every failure is a `FileError`.
#pragma once

#include "runtime/system/files/FileDescriptor.h"
#include "runtime/system/files/Path.h"
#include "runtime/system/process/Termination.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace sheetwright {

class OutputFile {
public:
    /// A target that is a device or a pipe, such as /dev/null, is written to directly, and so is one of the
    /// process's own streams, such as /dev/stdout, whatever it is.
    explicit OutputFile(NativePath target);

    /// Buffered, so small pieces are cheap.
    void write(std::string_view bytes);
    /// Puts the file in the target's place. Without this call nothing is left of it, and neither is
    /// there once the user has cancelled.
    void commit();

private:
    void createPartialFile();
    /// With a receiver, tells it of the name before the file takes it.
    void nameUnnamedFile(const std::function<void(const std::string&, const std::string&)>* receiver);
    void flush();

    NativePath target_;
    std::string destination_; ///< the target behind any symbolic link
    std::optional<Leftover> partialFile_;
    bool unnamed_ = false; ///< so that a kill, too, leaves nothing
    FileDescriptor descriptor_;
    std::string buffer_;
};

/// While one lives, a file that is committed keeps its temporary name beside the target, and the receiver is
/// told of it: another process puts it in place or removes it. For a forked process that works ahead of
/// its turn. Files in the private temporary folder are the process's own and are named at once.
class [[nodiscard]] CommitsHandedOver {
public:
    using Receiver = std::function<void(const std::string& partialPath, const std::string& destination)>;

    explicit CommitsHandedOver(Receiver receiver);
    CommitsHandedOver(const CommitsHandedOver&) = delete;
    CommitsHandedOver& operator=(const CommitsHandedOver&) = delete;
    ~CommitsHandedOver();

private:
    Receiver receiver_;
};

/// Puts a file that was handed over in its place. Throws `FileError`.
void placeHandedOverFile(const std::string& partialPath, const std::string& destination);

void writeFile(const NativePath& target, std::string_view bytes);
void copyFile(const NativePath& source, const NativePath& target);
/// Replaces the target, also on another file system.
void moveFile(const NativePath& source, const NativePath& target);

/// Throws what writing the file would throw, so that a long conversion need not run first.
void checkWritable(const NativePath& target);

/// Where a file written to `target` lies, for the relative paths that it holds. A stream of the process, such
/// as standard output, has no folder; the file is taken to lie in the current one, where a shell usually puts
/// it.
std::u16string placeOfOutput(const NativePath& target);

} // namespace sheetwright

/*
 * Wraps the system's write, read and close calls so that short transfers and interruptions by a
 * signal are carried on from where they stopped.
 */
#include "runtime/system/files/FileDescriptor.h"

#include <unistd.h>

#include <cerrno>

namespace sheetwright {

bool FileDescriptor::writeAll(std::string_view bytes) const {
    while (!bytes.empty()) {
        const ssize_t written = ::write(number_, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    return true;
}

bool FileDescriptor::close() {
    // The number is given up before the call, so the destructor does not close it a second time,
    // even after a failure. Closing an empty descriptor succeeds.
    return number_ < 0 || ::close(std::exchange(number_, -1)) == 0;
}

std::string FileDescriptor::readFromStart(std::size_t size) const {
    std::string bytes(size, '\0');
    std::size_t filled = 0;
    while (filled < size) {
        // `pread` takes its own offset and leaves the file position alone, which is why a const
        // method can use it repeatedly.
        const ssize_t count =
            ::pread(number_, bytes.data() + filled, size - filled, static_cast<off_t>(filled));
        if (count > 0)
            filled += static_cast<std::size_t>(count);
        else if (count == 0 || errno != EINTR)
            break;
    }
    bytes.resize(filled);
    return bytes;
}

} // namespace sheetwright

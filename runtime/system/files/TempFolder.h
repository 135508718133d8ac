// The process's private folder for temporary files. It is made on first use, readable by nobody else,
// and removed on every way out, so any number of processes can run side by side.
#pragma once

#include <string>
#include <string_view>

namespace sheetwright {

/// Throws `FileError` when the folder cannot be made. A process that forks copies of itself makes it first,
/// and they share it.
const std::u16string& privateFolder();

/// Whether a file lies in that folder, as a process's own work rather than something it makes for the user.
bool isPrivateFile(std::string_view nativePath);

/// Makes a new, empty file there and returns its path. Throws `FileError`.
std::u16string makeTempFile(std::u16string_view prefix, std::u16string_view extension = u".tmp");

/// A temporary file that is deleted with this object.
class TempFile {
public:
    explicit TempFile(std::u16string_view prefix, std::u16string_view extension = u".tmp");
    TempFile(TempFile&& other) noexcept;
    TempFile& operator=(TempFile other) noexcept;
    ~TempFile();

    const std::u16string& path() const { return path_; }

private:
    std::u16string path_;
};

} // namespace sheetwright

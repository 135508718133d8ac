/*
 * Ties the library's temporary files and open handles to C++ objects, so that each is given up
 * with its holder.
 */
#include "module/text/images/LibraryFiles.h"

#include "module/platform/folium/FoliumTables.h"

namespace sheetwright {

LibraryTempFile::LibraryTempFile() : path_(ScrivSupport.tempPath()) {}

// The source is left with an empty path, which the destructor takes as nothing to delete.
LibraryTempFile::LibraryTempFile(LibraryTempFile&& other) noexcept : path_(std::exchange(other.path_, {})) {}

LibraryTempFile& LibraryTempFile::operator=(LibraryTempFile other) noexcept {
    std::swap(path_, other.path_);
    return *this;
}

LibraryTempFile::~LibraryTempFile() {
    if (!path_.native.empty())
        ScrivSupport.removeFile(path_);
}

void FileCloser::operator()(folium::File* file) const {
    ScrivSupport.closeFile(file);
}

bool TempSpaceAvailable(std::uint64_t byteCount) {
    return byteCount <= ScrivSupport.freeSpace(LibraryTempFile().path());
}

} // namespace sheetwright

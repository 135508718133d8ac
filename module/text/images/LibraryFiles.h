// The temporary files through which pixels reach the PDF library. Everything here raises library errors.
#pragma once

#include "runtime/folium/api/ScrivSupportTable.h"

#include <memory>

namespace sheetwright {

/// A new, empty file that is deleted with this object.
class LibraryTempFile {
public:
    LibraryTempFile();
    LibraryTempFile(LibraryTempFile&& other) noexcept;
    LibraryTempFile& operator=(LibraryTempFile other) noexcept;
    ~LibraryTempFile();

    const folium::FilePath& path() const { return path_; }

private:
    folium::FilePath path_;
};

struct FileCloser {
    void operator()(folium::File* file) const;
};

using FileHolder = std::unique_ptr<folium::File, FileCloser>;

bool TempSpaceAvailable(std::uint64_t byteCount);

} // namespace sheetwright

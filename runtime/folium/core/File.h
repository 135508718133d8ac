// An open file. Every failure is a FileError, and so is a file that ends before what is asked of it.
#pragma once

#include "runtime/folium/api/ScrivSupportTable.h"
#include "runtime/system/files/FileDescriptor.h"

namespace sheetwright::folium {

class File {
public:
    File(const FilePath& path, FileMode mode);

    std::uint64_t size() const;
    void readAt(std::uint64_t position, std::span<std::byte> target) const;
    void write(std::span<const std::byte> bytes);

private:
    std::string path_;
    FileDescriptor descriptor_;
};

} // namespace sheetwright::folium

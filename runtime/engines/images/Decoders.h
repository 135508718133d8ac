// The decoder of each file format, and the bytes that they read from.
#pragma once

#include "runtime/engines/images/ImageReader.h"
#include "runtime/system/files/Files.h"

#include <optional>
#include <string_view>

namespace sheetwright::images {

/// A file that is read through this takes little memory, however large it is.
class ImageSource {
public:
    explicit ImageSource(Bytes bytes) : bytes_(bytes) {}
    /// Throws `ImageError`, also for a file of more than `maxSize` bytes.
    ImageSource(const NativePath& path, std::uint64_t maxSize);

    Bytes bytes() const { return bytes_; }
    std::string_view text() const { return {reinterpret_cast<const char*>(bytes_.data()), bytes_.size()}; }

    /// Fewer than `size` at the end.
    std::size_t read(void* target, std::size_t size);
    std::size_t position() const { return position_; }
    void seek(std::size_t position) { position_ = position; }

private:
    std::optional<MappedFile> file_;
    Bytes bytes_;
    std::size_t position_ = 0;
    std::size_t residentSize_ = 0;
};

inline constexpr const char* kEndsEarly = "the file ends too early";

std::unique_ptr<ImageReader> openPng(ImageSource source);
std::unique_ptr<ImageReader> openJpeg(ImageSource source);
std::unique_ptr<ImageReader> openTiff(ImageSource source);
std::unique_ptr<ImageReader> openBmpOrGif(ImageSource source);

} // namespace sheetwright::images

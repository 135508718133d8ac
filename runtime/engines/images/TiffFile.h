// An open file of the TIFF library. That library brings along half a dozen others, which would slow every
// start of the program down, so it is not linked but loaded when an image first needs it.
#pragma once

#include <tiffio.h>

#include <string>

namespace sheetwright::images {

// clang-format off
#define SHEETWRIGHT_TIFF_FUNCTIONS(X) \
    X(OpenOptionsAlloc) X(OpenOptionsFree) X(OpenOptionsSetMaxSingleMemAlloc) \
    X(OpenOptionsSetErrorHandlerExtR) X(OpenOptionsSetWarningHandlerExtR) X(ClientOpenExt) X(Cleanup) \
    X(GetFieldDefaulted) X(SetField) X(IsTiled) X(ScanlineSize64) X(ReadScanline) X(WriteScanline) \
    X(FlushData) X(GetStrileOffset) X(RGBAImageBegin) X(RGBAImageGet) X(RGBAImageEnd)
// clang-format on

/// `tiffLibrary().ReadScanline` is TIFFReadScanline.
struct TiffLibrary {
#define SHEETWRIGHT_DECLARE(name) decltype(&TIFF##name) name;
    SHEETWRIGHT_TIFF_FUNCTIONS(SHEETWRIGHT_DECLARE)
#undef SHEETWRIGHT_DECLARE
};

/// Throws `ImageError` when it is not installed.
const TiffLibrary& tiffLibrary();

class ImageSource;

class TiffFile {
public:
    /// For reading, and for writing. Both throw `ImageError`.
    explicit TiffFile(ImageSource& source);
    explicit TiffFile(std::string& target);
    TiffFile(const TiffFile&) = delete;
    TiffFile& operator=(const TiffFile&) = delete;
    ~TiffFile() { tiffLibrary().Cleanup(tiff_); }

    operator TIFF*() const { return tiff_; }

    /// The tag's value, or its default, or 0.
    template <class Value>
    Value field(std::uint32_t tag) const {
        Value value = 0;
        tiffLibrary().GetFieldDefaulted(tiff_, tag, &value);
        return value;
    }

    /// Throws the library's last complaint as an `ImageError` unless the call succeeded.
    void check(bool succeeded) const;

private:
    void open(const char* mode, thandle_t client, TIFFReadWriteProc read, TIFFReadWriteProc write,
              TIFFSeekProc seek, TIFFSizeProc size);

    std::string lastError_ = "it is damaged";
    TIFF* tiff_ = nullptr;
};

} // namespace sheetwright::images

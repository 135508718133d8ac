/*
 * Loads the TIFF library at the first use and opens files of it on memory instead of on disk. A
 * reading file gets callbacks over an `ImageSource`, a writing one gets callbacks that append to a
 * string. The library's error messages are kept in the `TiffFile`, and `check` throws the latest
 * one when a call has failed.
 */
#include "runtime/engines/images/TiffFile.h"

#include "runtime/engines/images/Decoders.h"
#include "runtime/system/Limits.h"
#include "runtime/system/process/Library.h"

#include <cstdio>

namespace sheetwright::images {
namespace {

TiffLibrary bindFunctions(const Library& library) {
    const auto bind = [&]<class Function>(Function*& function, const char* name) {
        // One missing function counts as a missing library, so no pointer in the finished table is
        // null.
        function = library ? library.find<Function>(name) : nullptr;
        if (!function)
            throw ImageError("the library " SHEETWRIGHT_TIFF_LIBRARY " cannot be loaded");
    };
    TiffLibrary functions;
#define SHEETWRIGHT_BIND(name) bind(functions.name, "TIFF" #name);
    SHEETWRIGHT_TIFF_FUNCTIONS(SHEETWRIGHT_BIND)
#undef SHEETWRIGHT_BIND
    return functions;
}

// Keeps the latest message, cut to 199 characters. Returning 1 tells the library that it is dealt
// with, so its global handler stays silent.
int keepError(TIFF*, void* lastError, const char*, const char* format, va_list arguments) {
    char message[200];
    std::vsnprintf(message, sizeof message, format, arguments);
    *static_cast<std::string*>(lastError) = message;
    return 1;
}

int ignoreWarning(TIFF*, void*, const char*, const char*, va_list) {
    return 1;
}

// Stands in for the direction that a file is not opened for. Having moved 0 bytes, it counts as a
// failure.
tmsize_t refuse(thandle_t, void*, tmsize_t) {
    return 0;
}

ImageSource& sourceOf(thandle_t client) {
    return *static_cast<ImageSource*>(client);
}

tmsize_t readSource(thandle_t client, void* target, tmsize_t size) {
    return static_cast<tmsize_t>(sourceOf(client).read(target, static_cast<std::size_t>(size)));
}

toff_t sourceSize(thandle_t client) {
    return sourceOf(client).bytes().size();
}

toff_t seekSource(thandle_t client, toff_t offset, int whence) {
    ImageSource& source = sourceOf(client);
    // The offset is unsigned, but a step back still works because the sum wraps around: from 100,
    // a step of -20 arrives at 80.
    source.seek(offset + (whence == SEEK_CUR   ? source.position()
                          : whence == SEEK_END ? sourceSize(client)
                                               : 0));
    return source.position();
}

// Ignores the position, which is right only as long as the library writes in order.
tmsize_t appendToTarget(thandle_t client, void* bytes, tmsize_t size) {
    static_cast<std::string*>(client)->append(static_cast<const char*>(bytes),
                                              static_cast<std::size_t>(size));
    return size;
}

toff_t targetSize(thandle_t client) {
    return static_cast<std::string*>(client)->size();
}

} // namespace

const TiffLibrary& tiffLibrary() {
    // Static, so the library stays loaded while the function pointers are in use. If binding
    // throws, the next call tries to bind again.
    static const Library library = Library::load(widePath(SHEETWRIGHT_TIFF_LIBRARY));
    static const TiffLibrary functions = bindFunctions(library);
    return functions;
}

TiffFile::TiffFile(ImageSource& source) {
    open("r", &source, readSource, refuse, seekSource, sourceSize);
}

// A header and one strip are written in order, so every seek is to the end.
TiffFile::TiffFile(std::string& target) {
    open(
        "w", &target, refuse, appendToTarget,
        [](thandle_t client, toff_t, int) { return targetSize(client); }, targetSize);
}

void TiffFile::open(const char* mode, thandle_t client, TIFFReadWriteProc read, TIFFReadWriteProc write,
                    TIFFSeekProc seek, TIFFSizeProc size) {
    const TiffLibrary& library = tiffLibrary();
    // Needed just until the file is open, as the library copies the options.
    const std::unique_ptr<TIFFOpenOptions, decltype(library.OpenOptionsFree)> options(
        library.OpenOptionsAlloc(), library.OpenOptionsFree);
    check(options != nullptr);
    // Limits what a damaged header can make the library allocate at once.
    library.OpenOptionsSetMaxSingleMemAlloc(options.get(), limits::kMaxBitmapBytes);
    // The library keeps this address, so the `TiffFile` must stay where it is.
    library.OpenOptionsSetErrorHandlerExtR(options.get(), keepError, &lastError_);
    library.OpenOptionsSetWarningHandlerExtR(options.get(), ignoreWarning, nullptr);
    // The source or string belongs to the caller, so closing leaves it alone.
    const auto close = [](thandle_t) { return 0; };
    tiff_ = library.ClientOpenExt("TIFF", mode, client, read, write, seek, close, size, nullptr, nullptr,
                                  options.get());
    // The destructor does not run after a throw here, but there is no open file to clean up
    // either.
    check(tiff_ != nullptr);
}

void TiffFile::check(bool succeeded) const {
    if (!succeeded)
        throw ImageError(lastError_);
}

} // namespace sheetwright::images

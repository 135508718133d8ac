#include "runtime/folium/core/Deflate.h"

#include <libdeflate.h>

#include <new>

namespace sheetwright::folium {
namespace {

// The level that readers of PDF files expect of a writer, and which each stream gets whatever its size.
constexpr int kUsualLevel = 6;

} // namespace

void FlateEncoder::FreeCompressor::operator()(libdeflate_compressor* compressor) const {
    libdeflate_free_compressor(compressor);
}

std::string_view FlateEncoder::encode(std::string_view data) {
    if (!compressor_)
        compressor_.reset(libdeflate_alloc_compressor(kUsualLevel));
    if (!compressor_)
        throw std::bad_alloc();
    libdeflate_compressor* const compressor = compressor_.get();

    if (const std::size_t needed = libdeflate_zlib_compress_bound(compressor, data.size());
        needed > capacity_) {
        output_ = std::make_unique_for_overwrite<char[]>(2 * needed);
        capacity_ = 2 * needed;
    }
    return {output_.get(),
            libdeflate_zlib_compress(compressor, data.data(), data.size(), output_.get(), capacity_)};
}

std::string flateEncode(std::string_view data) {
    thread_local FlateEncoder encoder;
    return std::string(encoder.encode(data));
}

} // namespace sheetwright::folium

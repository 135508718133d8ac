#include "runtime/folium/core/Deflate.h"

#include <libdeflate.h>

#include <new>

namespace sheetwright::folium {

void FlateEncoder::FreeCompressor::operator()(libdeflate_compressor* compressor) const {
    libdeflate_free_compressor(compressor);
}

std::string_view FlateEncoder::encode(std::string_view data, FlateEffort effort) {
    auto& compressor = compressors_[static_cast<std::size_t>(effort)];
    if (!compressor)
        compressor.reset(libdeflate_alloc_compressor(effort == FlateEffort::Quick ? 1 : 6));
    if (!compressor)
        throw std::bad_alloc();

    if (const std::size_t needed = libdeflate_zlib_compress_bound(compressor.get(), data.size());
        needed > capacity_) {
        output_ = std::make_unique_for_overwrite<char[]>(2 * needed);
        capacity_ = 2 * needed;
    }
    return {output_.get(),
            libdeflate_zlib_compress(compressor.get(), data.data(), data.size(), output_.get(), capacity_)};
}

std::string flateEncode(std::string_view data) {
    thread_local FlateEncoder encoder;
    return std::string(encoder.encode(data, FlateEffort::Thorough));
}

} // namespace sheetwright::folium

// Flate compression of whole buffers.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

struct libdeflate_compressor;

namespace sheetwright::folium {

/// Keeps its tables and its output buffer from one call to the next. It serves one thread at a time.
class FlateEncoder {
public:
    /// The result lasts until the next call.
    std::string_view encode(std::string_view data);

private:
    struct FreeCompressor {
        void operator()(libdeflate_compressor* compressor) const;
    };

    std::unique_ptr<libdeflate_compressor, FreeCompressor> compressor_;
    std::unique_ptr<char[]> output_;
    std::size_t capacity_ = 0;
};

std::string flateEncode(std::string_view data);

} // namespace sheetwright::folium

// Flate compression of whole buffers.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

struct libdeflate_compressor;

namespace sheetwright::folium {

/// Keeps its tables and its output buffer from one call to the next. It serves one thread at a time.
class FlateEncoder {
public:
    /// The calling thread's own, which every caller on it shares rather than keep tables of its own.
    static FlateEncoder& ofThisThread();

    /// The result lasts until the next call.
    std::string_view encode(std::string_view data);

    /// As `encode`, for a content stream, which checkers inflate: in a form that none takes for data cut
    /// short (see `inflatesToWholeBuffers`). The data are the same; only their encoding may differ.
    std::string_view encodeContent(std::string_view data);

private:
    struct FreeCompressor {
        void operator()(libdeflate_compressor* compressor) const;
    };

    std::string_view encodeAt(std::size_t level, std::string_view data);

    /// By level, made when first needed.
    std::array<std::unique_ptr<libdeflate_compressor, FreeCompressor>, 10> compressors_;
    std::unique_ptr<char[]> output_;
    std::size_t capacity_ = 0;
};

std::string flateEncode(std::string_view data);

/// Whether a reader that inflates the data in pieces of `pieceSize` bytes into a buffer of `bufferSize` would
/// see a piece fill its buffer a whole number of times. qpdf 11 reads a stream in pieces of 10,240 bytes into
/// 65,536, and then warns that a complete stream may be cut short. The data are framed as `FlateEncoder`
/// frames them, which is without a preset dictionary.
bool inflatesToWholeBuffers(std::string_view deflated, std::size_t pieceSize, std::size_t bufferSize);

} // namespace sheetwright::folium

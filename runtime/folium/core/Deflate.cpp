#include "runtime/folium/core/Deflate.h"

#include "runtime/system/ScopeExit.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <new>

namespace sheetwright::folium {
namespace {

// The level that readers of PDF files expect of a writer, and which each stream gets whatever its size.
constexpr std::size_t kUsualLevel = 6;

// Where the usual level gives a content stream that a checker misreads, the next of these does not, nearly
// always: each encodes the data differently, and about as small.
constexpr std::size_t kOtherLevels[] = {7, 8, 9, 5};

// How qpdf reads a stream's data when it inflates them.
constexpr std::size_t kCheckerPieceSize = 10'240;
constexpr std::size_t kCheckerBufferSize = 65'536;

// The bytes that tell how the data were encoded, before the data themselves.
constexpr std::size_t kFrameStart = 2;

} // namespace

void FlateEncoder::FreeCompressor::operator()(libdeflate_compressor* compressor) const {
    libdeflate_free_compressor(compressor);
}

std::string_view FlateEncoder::encodeAt(std::size_t level, std::string_view data) {
    auto& compressor = compressors_.at(level);
    if (!compressor)
        compressor.reset(libdeflate_alloc_compressor(static_cast<int>(level)));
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

std::string_view FlateEncoder::encode(std::string_view data) {
    return encodeAt(kUsualLevel, data);
}

std::string_view FlateEncoder::encodeContent(std::string_view data) {
    // No piece can fill a buffer unless the data do.
    if (data.size() < kCheckerBufferSize)
        return encode(data);
    const auto isMisread = [](std::string_view deflated) {
        return inflatesToWholeBuffers(deflated, kCheckerPieceSize, kCheckerBufferSize);
    };
    if (const std::string_view usual = encode(data); !isMisread(usual))
        return usual;
    for (const std::size_t level : kOtherLevels)
        if (const std::string_view other = encodeAt(level, data); !isMisread(other))
            return other;
    return encode(data);
}

FlateEncoder& FlateEncoder::ofThisThread() {
    thread_local FlateEncoder encoder;
    return encoder;
}

std::string flateEncode(std::string_view data) {
    return std::string(FlateEncoder::ofThisThread().encode(data));
}

bool inflatesToWholeBuffers(std::string_view deflated, std::size_t pieceSize, std::size_t bufferSize) {
    // The data are inflated without their frame, which adds nothing to what a piece gives: the two bytes
    // before them, and the checksum after, which the encoder made, so that summing the output again is waste.
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        throw std::bad_alloc();
    const ScopeExit endStream([&] { inflateEnd(&stream); });

    const auto buffer = std::make_unique_for_overwrite<Bytef[]>(bufferSize);
    for (std::size_t start = 0; start < deflated.size(); start += pieceSize) {
        const std::size_t from = std::max(start, kFrameStart);
        const std::size_t end = std::min(start + pieceSize, deflated.size());
        if (from >= end)
            continue;
        // zlib only reads its input.
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(deflated.data() + from));
        stream.avail_in = static_cast<uInt>(end - from);
        std::size_t inflated = 0;
        int status = Z_OK;
        do {
            stream.next_out = buffer.get();
            stream.avail_out = static_cast<uInt>(bufferSize);
            status = inflate(&stream, Z_NO_FLUSH);
            inflated += bufferSize - stream.avail_out;
        } while (status == Z_OK && stream.avail_out == 0);
        if (inflated != 0 && inflated % bufferSize == 0)
            return true;
        if (status != Z_OK && status != Z_BUF_ERROR)
            return false; // the end, or data that every reader refuses alike
    }
    return false;
}

} // namespace sheetwright::folium

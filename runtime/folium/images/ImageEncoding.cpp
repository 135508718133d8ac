#include "runtime/folium/images/ImageEncoding.h"

#include "runtime/system/ScopeExit.h"

#include <zlib.h>

#include <algorithm>
#include <new>
#include <vector>

namespace sheetwright::folium {

namespace {

enum class SegmentType : char { ImmediateGenericRegion = 38, PageInformation = 48 };

std::string bigEndian(std::initializer_list<std::uint32_t> words) {
    std::string bytes;
    for (const std::uint32_t word : words)
        for (const int shift : {24, 16, 8, 0})
            bytes += static_cast<char>(word >> shift);
    return bytes;
}

std::string segment(std::uint32_t number, SegmentType type, const std::string& data) {
    constexpr char kNoReferences = 0;
    constexpr char kFirstPage = 1;
    return bigEndian({number}) + static_cast<char>(type) + kNoReferences + kFirstPage +
           bigEndian({static_cast<std::uint32_t>(data.size())}) + data;
}

} // namespace

std::string flateEncodeInPieces(std::uint64_t size, const images::RowSource& nextPiece) {
    constexpr std::size_t kPieceSize = 64 << 10;
    z_stream stream{};
    if (deflateInit(&stream, Z_DEFAULT_COMPRESSION) != Z_OK)
        throw std::bad_alloc();
    const ScopeExit endStream([&] { deflateEnd(&stream); });

    std::vector<Bytef> input(kPieceSize);
    std::vector<Bytef> output(kPieceSize);
    std::string encoded;
    do {
        stream.next_in = input.data();
        stream.avail_in = static_cast<uInt>(std::min<std::uint64_t>(size, kPieceSize));
        nextPiece({stream.next_in, stream.avail_in});
        size -= stream.avail_in;
        do {
            stream.next_out = output.data();
            stream.avail_out = kPieceSize;
            deflate(&stream, size == 0 ? Z_FINISH : Z_NO_FLUSH);
            encoded.append(reinterpret_cast<const char*>(output.data()), kPieceSize - stream.avail_out);
        } while (stream.avail_out == 0);
    } while (size > 0);
    return encoded;
}

// One page with one region in facsimile coding.
std::string jbig2Encode(const images::ImageHeader& header, const images::RowSource& nextRow) {
    constexpr char kLossless = 1;
    constexpr char kCombineByOr = 0;
    constexpr char kFacsimileCoding = 1;
    const std::string unstriped(2, 0);

    // The filter turns the coding's black into a clear bit.
    const std::string region = images::encodeGroup4(header, [&](images::WritableBytes row) {
        nextRow(row);
        images::invert(row);
    });
    const std::string sizeAndTwoZeros = bigEndian({header.width, header.height, 0, 0});
    return segment(0, SegmentType::PageInformation, sizeAndTwoZeros + kLossless + unstriped) +
           segment(1, SegmentType::ImmediateGenericRegion,
                   sizeAndTwoZeros + kCombineByOr + kFacsimileCoding + region);
}

} // namespace sheetwright::folium

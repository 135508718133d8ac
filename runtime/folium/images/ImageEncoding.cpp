/*
 * Compresses image data with zlib or as JBIG2, pulling the input through a callback. Pieces and
 * rows are asked for once each and in order, so a source can simply keep a read position. The
 * deflate path works with two buffers of fixed size. The JBIG2 path gathers rows into regions,
 * codes each region with Group 4, and wraps it in a numbered segment after the one that describes
 * the page.
 */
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
    // The flags, the count of references and the page number take one byte each. The length covers
    // only the data that follows, not this header of 11 bytes.
    return bigEndian({number}) + static_cast<char>(type) + kNoReferences + kFirstPage +
           bigEndian({static_cast<std::uint32_t>(data.size())}) + data;
}

using Row = std::vector<std::uint8_t>;

/// Inverted, because the filter turns the coding's black into a clear bit, and white beyond its end.
Row nextCodedRow(const images::ImageHeader& header, const images::RowSource& nextRow) {
    Row row(header.rowSize());
    nextRow(row);
    images::invert(row);
    // Clears the padding bits, which the inversion may have set and which would otherwise count as
    // black. For a width of 10 the row has 2 bytes, and 0xFF << 6 leaves the top two bits of the
    // last one. The width must not be zero, since an empty row has no last byte.
    row.back() &= 0xFF << (8 * row.size() - header.width);
    return row;
}

std::string region(std::uint32_t width, std::uint32_t top, const std::vector<Row>& rows) {
    constexpr char kCombineByOr = 0;
    constexpr char kFacsimileCoding = 1;
    const auto height = static_cast<std::uint32_t>(rows.size());
    // Each request for a row moves on by one, so the encoder has to ask for exactly `height` rows,
    // from the top down.
    auto next = rows.begin();
    return bigEndian({width, height, 0, top}) + kCombineByOr + kFacsimileCoding +
           images::encodeGroup4({width, height, images::PixelFormat::Bitonal},
                                [&](images::WritableBytes row) { std::ranges::copy(*next++, row.begin()); });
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
        // Called even when `size` is 0, then with an empty piece, so that empty input still yields
        // a complete zlib stream.
        nextPiece({stream.next_in, stream.avail_in});
        // Has to come before deflate, which counts avail_in down and needs to know whether this
        // piece is the last. For 100000 bytes the pieces are 65536 and 34464, and only the second
        // is sent with Z_FINISH.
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

std::string jbig2Encode(const images::ImageHeader& header, const images::RowSource& nextRow) {
    constexpr char kLossless = 1;
    constexpr std::size_t kMostRowsInRegion = 1024;
    const std::string unstriped(2, 0);
    std::uint32_t number = 0;
    // The two zeros leave the resolution unknown. The segments stand alone, because a JBIG2 stream
    // in a PDF has no file header and no end-of-page or end-of-file segment.
    std::string encoded = segment(number++, SegmentType::PageInformation,
                                  bigEndian({header.width, header.height, 0, 0}) + kLossless + unstriped);

    // A widely used reader misreads a row without black inside a region. The page starts white, so such a
    // row can be left out, between two regions.
    std::vector<Row> rows;
    for (std::uint32_t y = 0; y < header.height;) {
        // Remembers where the region starts on the page, as `y` runs on while rows are gathered.
        // If only row 3 of rows 0 to 4 is blank, the regions are rows 0 to 2 with top 0 and row 4
        // with top 4.
        const std::uint32_t top = y;
        for (rows.clear(); y < header.height && rows.size() < kMostRowsInRegion;) {
            Row row = nextCodedRow(header, nextRow);
            // Counted before the test for black, because a blank row has been read from the source
            // and has to be passed over as well.
            ++y;
            if (std::ranges::max(row) == 0)
                break;
            rows.push_back(std::move(row));
        }
        // Empty when the first row looked at was blank, as in a run of blank rows. No segment is
        // written then, and no number is used up.
        if (!rows.empty())
            encoded +=
                segment(number++, SegmentType::ImmediateGenericRegion, region(header.width, top, rows));
    }
    return encoded;
}

} // namespace sheetwright::folium

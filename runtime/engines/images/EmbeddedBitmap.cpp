/*
 * Finds the largest uncompressed bitmap in an embedded document by looking for its header at every
 * byte, without interpreting the document's structure. Because a compound file may cut a bitmap
 * into scattered sectors, the sectors are first put back in order in one buffer, and that buffer
 * is searched. Only if it holds no bitmap is the raw document searched. The winner gets a BMP file
 * header in front, so that the ordinary image reader can decode it.
 */
#include "runtime/engines/images/EmbeddedBitmap.h"

#include "runtime/engines/images/ImageReader.h"

#include <algorithm>
#include <array>
#include <vector>

namespace sheetwright::images {
namespace {

using Buffer = std::vector<std::uint8_t>;

/// Little-endian; what lies beyond the end counts as 0.
std::uint32_t numberAt(Bytes bytes, std::size_t offset, std::size_t size = 4) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size && offset + i < bytes.size(); ++i)
        value |= std::uint32_t{bytes[offset + i]} << 8 * i;
    return value;
}

/// A compound file scatters its streams over sectors, which a table chains together.
class CompoundFile {
public:
    static constexpr std::array<std::uint8_t, 8> kSignature{0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

    // The sector size is stored as a power of two: 12 means 4096 bytes, and anything else is taken
    // as 512. An empty file reads as zeros and leaves the table empty.
    explicit CompoundFile(Bytes file)
        : file_(file), sectorSize_(numberAt(file, kSectorShiftAt, 2) == 12 ? 4096 : 512) {
        Bytes list = part(kTableListAt, kHeaderSize - kTableListAt);
        std::uint32_t nextList = numberAt(file, kNextListAt);
        // The table is itself spread over sectors, whose numbers stand in lists. The header holds
        // the first list, of (512 - 76) / 4 = 109 numbers. The loop stops once the table has an
        // entry for each sector that the file has room for, or when a list adds nothing, so lists
        // that point at each other cannot keep it going.
        while (!list.empty() && next_.size() < file.size() / sectorSize_) {
            const std::size_t known = next_.size();
            for (std::size_t at = 0; at < list.size(); at += 4)
                appendTable(sector(numberAt(list, at)));
            // The last entry of each further list names the next.
            list = next_.size() > known ? sector(nextList) : Bytes();
            nextList = numberAt(list, sectorSize_ - 4);
            // The link must be read before it is cut off here, and cut off so that it is not taken
            // for the number of a table sector.
            list = list.first(std::min(list.size(), sectorSize_ - 4));
        }
    }

    /// The chains of sectors, one after the other. Each sector is taken once.
    Buffer joinedChains() const {
        // A chain starts at a sector that no other names as its follower. With followers {2, end,
        // 1}, only sector 0 is a start, and the sectors are joined as 0, 2, 1. End and free marks
        // are larger than any index, so they end a chain, and a free sector is joined as a chain
        // of its own.
        std::vector<bool> isStart(next_.size(), true);
        for (const std::uint32_t follower : next_)
            if (follower < next_.size())
                isStart[follower] = false;

        Buffer joined;
        std::vector<bool> isTaken(next_.size());
        for (std::uint32_t start = 0; start < next_.size(); ++start)
            for (std::uint32_t at = start; isStart[start] && at < next_.size() && !isTaken[at];
                 at = next_[at]) {
                // Stops a chain that runs into itself or into one already joined.
                isTaken[at] = true;
                joined.insert(joined.end(), sector(at).begin(), sector(at).end());
            }
        return joined;
    }

private:
    static constexpr std::size_t kSectorShiftAt = 30;
    static constexpr std::size_t kNextListAt = 68;
    static constexpr std::size_t kTableListAt = 76;
    static constexpr std::size_t kHeaderSize = 512;

    Bytes part(std::size_t offset, std::size_t size) const {
        // The offset is compared first, as the subtraction would otherwise wrap around.
        return offset < file_.size() ? file_.subspan(offset, std::min(size, file_.size() - offset)) : Bytes();
    }
    Bytes sector(std::uint32_t number) const {
        // The header takes the place of one sector, so with 512 bytes sector 0 starts at 512. The
        // sum is made in `std::size_t` so that the mark 0xFFFFFFFF leads far past the end, to an
        // empty part, and not back to the header.
        return part((number + std::size_t{1}) * sectorSize_, sectorSize_);
    }

    void appendTable(Bytes table) {
        for (std::size_t at = 0; at < table.size(); at += 4)
            next_.push_back(numberAt(table, at));
    }

    Bytes file_;
    std::size_t sectorSize_;
    // For each sector, by its number, the one that follows it in its chain.
    std::vector<std::uint32_t> next_;
};

/// A bitmap without a file around it: a header, a palette and the pixels.
struct BareBitmap {
    // A view into the searched buffer, which must therefore stay alive; empty when nothing was
    // found.
    Bytes bytes;
    std::size_t pixelsAt = 0;
};

BareBitmap bitmapAtStartOf(Bytes data) {
    constexpr std::size_t kHeaderSize = 40;
    constexpr std::uint32_t kUncompressed = 0;
    constexpr std::uint32_t kMasked = 3;
    constexpr std::array<std::uint32_t, 6> kDepths{1, 4, 8, 16, 24, 32};
    constexpr std::int64_t kLongestSide = 1 << 16;
    if (numberAt(data, 0) != kHeaderSize || numberAt(data, 12, 2) != 1)
        return {};

    const std::int64_t width = numberAt(data, 4);
    // Negative when the rows run from the top. It is widened before `abs`, since the lowest 32-bit
    // number has no positive counterpart.
    const std::int64_t height = std::abs(std::int64_t{static_cast<std::int32_t>(numberAt(data, 8))});
    const std::uint32_t depth = numberAt(data, 14, 2);
    const std::uint32_t compression = numberAt(data, 16);
    if (std::min(width, height) == 0 || std::max(width, height) > kLongestSide ||
        std::ranges::count(kDepths, depth) == 0 || (compression != kUncompressed && compression != kMasked))
        return {};

    const std::size_t listedColors = numberAt(data, 32);
    // No listed colours means a full palette up to 8 bits, so 256 entries at 8, and none at
    // greater depths.
    const std::size_t colors = listedColors == 0 && depth <= 8 ? std::size_t{1} << depth : listedColors;
    const std::size_t pixelsAt = kHeaderSize + 4 * (colors + (compression == kMasked ? 3 : 0));
    // Rows are padded to four bytes. At 100 by 50 pixels of 24 bits, a row takes (2400 + 31) / 32
    // * 4 = 300 bytes, and the whole 40 + 300 * 50 = 15040. A bitmap that the data cannot hold in
    // full is refused.
    const std::size_t size = pixelsAt + static_cast<std::size_t>((width * depth + 31) / 32 * 4 * height);
    return size <= data.size() ? BareBitmap{data.first(size), pixelsAt} : BareBitmap();
}

BareBitmap largestBitmapIn(Bytes data) {
    BareBitmap largest;
    for (std::size_t at = 0; at < data.size(); ++at)
        if (const BareBitmap found = bitmapAtStartOf(data.subspan(at));
            found.bytes.size() > largest.bytes.size())
            largest = found;
    return largest;
}

Buffer asBmpFile(const BareBitmap& bitmap) {
    constexpr std::size_t kFileHeaderSize = 14;
    Buffer file{'B', 'M'};
    // The file's size, a reserved zero and the offset of the pixels, four bytes each, complete the
    // 14 bytes. For the 15040 bytes above they are 15054, 0 and 54.
    for (const std::size_t field :
         {kFileHeaderSize + bitmap.bytes.size(), std::size_t{0}, kFileHeaderSize + bitmap.pixelsAt})
        for (const int shift : {0, 8, 16, 24})
            file.push_back(static_cast<std::uint8_t>(field >> shift));
    file.insert(file.end(), bitmap.bytes.begin(), bitmap.bytes.end());
    return file;
}

} // namespace

Bitmap readEmbeddedBitmap(Bytes document) {
    // Sectors are counted from the signature, wherever it lies in the document. Without one the
    // range is empty, and so are the joined streams.
    const auto signature = std::ranges::search(document, CompoundFile::kSignature);
    const Buffer streams = CompoundFile({signature.begin(), document.end()}).joinedChains();

    // The presentation may also lie behind the compound file, or there may be nothing else.
    BareBitmap bitmap = largestBitmapIn(streams);
    if (bitmap.bytes.empty())
        bitmap = largestBitmapIn(document);
    if (bitmap.bytes.empty())
        throw ImageError("it holds no bitmap");
    const Buffer file = asBmpFile(bitmap);
    return openImage(file)->readBitmap(PixelFormat::Rgb);
}

} // namespace sheetwright::images

/*
 * Writes the menu file and the toolbar icons that the host loads. The menu is a fixed text; an
 * icon is drawn from an 8 by 8 character picture, scaled up and encoded as a bitmap in memory.
 * Both end in `tryToWrite`, which turns a file error into a false result.
 */
#include "runtime/ui/dialogs/MenuFiles.h"

#include "runtime/system/files/Files.h"
#include "runtime/system/files/OutputFile.h"

#include <array>
#include <cstdint>
#include <string>

namespace sheetwright::ui {
namespace {

// The module counts on the batch being the fifth entry of the menu.
constexpr std::string_view kMenuFile = R"(***MENUGROUP=TAVENOR_PDF
***POP1
[Sheetwright]
[Convert to PDF]PDF
[Convert and Mail]PDFMAIL
[Convert and Send for Review]PDFREVIEW
[--]
[Convert Many Drawings]PDFBATCH
[Settings]PDFSETTINGS
***TOOLBARS
[Sheetwright]
[Convert to PDF]PDF
[Convert and Send for Review]PDFREVIEW
)";

constexpr std::uint32_t kPictureSize = 8;
using Picture = std::array<std::string_view, kPictureSize>;

constexpr Picture kSheetPicture{".#####..", ".#...##.", ".#....#.", ".#.##.#.",
                                ".#....#.", ".#.##.#.", ".#....#.", ".######."};
constexpr Picture kCommentPicture{"........", "########", "#......#", "#.####.#",
                                  "#......#", "########", ".##.....", ".#......"};

// Writes the lowest byte first, as BMP files need, whatever the byte order of the machine.
void appendWords(std::string& bytes, std::initializer_list<std::uint32_t> words) {
    for (const std::uint32_t word : words)
        for (int shift = 0; shift < 32; shift += 8)
            bytes += static_cast<char>(word >> shift);
}

/// A BMP file of 32 bits a pixel, whose rows run from the bottom up.
std::string toBitmap(const Picture& picture, std::uint32_t size) {
    constexpr std::uint32_t kInfoHeaderSize = 40;
    constexpr std::uint32_t kHeadersSize = 14 + kInfoHeaderSize;
    // Two 16-bit fields in one word: the low half, written first, is the plane count 1, the high
    // half the 32 bits.
    constexpr std::uint32_t kOnePlaneOf32Bits = 32 << 16 | 1;
    constexpr std::uint32_t kInk = 0x204060;
    constexpr std::uint32_t kPaper = 0xFFFFFF;

    std::string bytes = "BM";
    // The file size, a reserved word and the offset of the pixels. For size 16 that is 54 + 16 *
    // 16 * 4 = 1078 bytes, with pixels from byte 54.
    appendWords(bytes, {kHeadersSize + size * size * 4, 0, kHeadersSize});
    appendWords(bytes, {kInfoHeaderSize, size, size, kOnePlaneOf32Bits, 0, 0, 0, 0, 0, 0});
    // The test comes before the decrement, so the unsigned `y` runs from size - 1 down to 0. At
    // size 16 each picture cell covers 2 by 2 pixels, at 32 it covers 4 by 4. Rows of 4-byte
    // pixels need no padding.
    for (std::uint32_t y = size; y-- > 0;)
        for (std::uint32_t x = 0; x < size; ++x)
            appendWords(bytes,
                        {picture[y * kPictureSize / size][x * kPictureSize / size] == '#' ? kInk : kPaper});
    return bytes;
}

bool tryToWrite(std::u16string_view path, std::string_view bytes) {
    try {
        writeFile(path, bytes);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

} // namespace

// The separator counts as an entry: it is the fourth, which makes the batch the fifth.
bool writeMenuFile(std::u16string_view path) {
    return tryToWrite(path, kMenuFile);
}

bool writeToolbarIcon(ToolbarIcon icon, std::u16string_view path) {
    const bool isConvert = icon == ToolbarIcon::Convert || icon == ToolbarIcon::ConvertLarge;
    const bool isLarge = icon == ToolbarIcon::ConvertLarge || icon == ToolbarIcon::ReviewLarge;
    return tryToWrite(path, toBitmap(isConvert ? kSheetPicture : kCommentPicture, isLarge ? 32 : 16));
}

} // namespace sheetwright::ui

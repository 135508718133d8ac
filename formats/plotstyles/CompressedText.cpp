/*
 * Unpacks and builds files that hold a text as a zlib stream behind a fixed header. Reading takes
 * one size from the header as a hint and inflates the rest into a buffer that grows until the text
 * fits. Writing compresses first, because the header records the checksum and length of the
 * result.
 */
#include "formats/plotstyles/CompressedText.h"

#include "runtime/system/Check.h"
#include "runtime/system/Limits.h"
#include "runtime/system/files/Files.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>

namespace sheetwright::plotstyles {
namespace {

constexpr std::size_t kSizeHintOffset = 52;
constexpr std::size_t kHeaderSize = 60;

const Bytef* bytesOf(std::string_view text) {
    return reinterpret_cast<const Bytef*>(text.data());
}

// Low byte first, as appendWord writes it. The file must be longer than the header, which
// readCompressedText checks.
std::size_t sizeHint(std::string_view file) {
    std::size_t hint = 0;
    for (int i = 3; i >= 0; --i)
        hint = hint << 8 | bytesOf(file)[kSizeHintOffset + i];
    return hint;
}

void appendWord(std::string& file, std::uint64_t word) {
    for (int i = 0; i < 4; ++i)
        file += static_cast<char>(word >> 8 * i);
}

// The header's size is only a first guess: a wrong one neither fails the read nor sizes the buffer.
std::optional<std::string> inflateText(std::string_view body, std::size_t hint) {
    std::string text;
    // The added 1 keeps the capacity above zero, so doubling gets somewhere: with a hint of 0, a
    // text of 1,000 bytes fits at 1,024.
    for (std::size_t capacity = std::min(hint, limits::kMaxPlotStyleSizeHint) + 1;
         capacity <= limits::kMaxPlotStyleBytes; capacity *= 2) {
        text.resize(capacity);
        uLongf size = capacity;
        const int result =
            uncompress(reinterpret_cast<Bytef*>(text.data()), &size, bytesOf(body), body.size());
        if (result == Z_OK) {
            // Cuts at the first NUL. Without one, find gives npos and the inflated size wins.
            text.resize(std::min(size, text.find('\0')));
            return text;
        }
        if (result != Z_BUF_ERROR)
            break;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> readCompressedText(std::u16string_view path) {
    try {
        const std::string file = readFile(path, limits::kMaxPlotStyleBytes);
        if (file.size() <= kHeaderSize)
            return std::nullopt;
        return inflateText(std::string_view(file).substr(kHeaderSize), sizeHint(file));
    } catch (const FileError&) {
        return std::nullopt;
    }
}

std::string compressedTextFile(std::string_view kind, std::string_view text) {
    uLongf size = compressBound(text.size());
    std::string body(size, '\0');
    SHEETWRIGHT_CHECK(compress(reinterpret_cast<Bytef*>(body.data()), &size, bytesOf(text), text.size()) ==
                      Z_OK);
    body.resize(size);

    // With a kind of three letters this is 19 + 3 + 26 = 48 bytes, which puts the three words at
    // 48, 52 and 56.
    std::string file = "PIAFILEVERSION_2.0," + std::string(kind) + "VER1,compress\r\npmzlibcodec";
    // Taken over the compressed bytes, not the text.
    appendWord(file, adler32(1, bytesOf(body), static_cast<uInt>(body.size())));
    appendWord(file, text.size());
    appendWord(file, body.size());
    return file + body;
}

} // namespace sheetwright::plotstyles

/*
 * Reads a DXF file held in memory as a run of tags. The constructor looks for the binary sentinel
 * to settle the format and, for text, which character ends a line. Each call of next then reads a
 * code, asks valueTypeOf what follows it and fills the caller's tag. Reading moves one shared
 * position and, in text, counts lines in restOfLine, so that place can tell where a problem lies.
 * Values point into the bytes, which must outlive the tags. After a ReadError in a text file,
 * skipToRecord finds where to go on.
 */
#include "runtime/cad/dxf/tags/TagScanner.h"

#include "runtime/cad/dxf/ReadError.h"
#include "runtime/system/Limits.h"
#include "runtime/system/Text.h"

#include <fast_float/fast_float.h>
#include <fmt/format.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <tuple>

namespace sheetwright::dxf {
namespace {

using namespace std::string_view_literals;

static_assert(std::endian::native == std::endian::little, "binary DXF is read in place");

constexpr std::size_t kSentinelSize = 22;
constexpr std::string_view kSentinelEnd = " Binary DXF\r\n\x1a\0"sv;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::uint8_t kWordCodeFollows = 255;
// Four digits give 9999 at most, which fits the 16 bits of Tag::code. A fifth digit makes
// readCodeLine fail.
constexpr int kMaxCodeDigits = 4;
constexpr std::size_t kFirstLineReach = 4096;
constexpr int kPrimaryText = 1;

bool isBlank(char character) {
    return character == ' ' || character == '\t';
}

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

bool isAllBlank(std::string_view text) {
    return text.empty() || std::all_of(text.begin(), text.end(), isBlank);
}

// With a decimal comma, as written under the producer's locale, or with a D before its exponent.
double unusualNumber(std::string_view text) {
    // The characters are changed in a fixed buffer, since the bytes of the file must stay as they
    // are. Anything longer than 64 characters is given up as no number.
    std::array<char, 64> usual{};
    if (text.size() > usual.size())
        return std::nan("");
    const char* const end = std::ranges::transform(text, usual.data(), [](char character) {
                                return character == ',' ? '.' : character == 'D' ? 'E' : character;
                            }).out;
    double number = 0;
    // Only blanks may be left after the number: "1,5" gives 1.5 and "2D3" gives 2000, but "12abc"
    // gives NaN, which setNumber turns into a bad 0.
    return isAllBlank({fast_float::from_chars(usual.data(), end, number).ptr, end}) ? number : std::nan("");
}

void setNumber(Tag& tag, double number) {
    // Written as a negation so that NaN, which fails every such comparison, counts as bad too.
    tag.isBadNumber = !(std::abs(number) <= limits::kMaxDxfMagnitude);
    // What is too small to divide by is as good as nothing.
    tag.real = tag.isBadNumber || std::abs(number) < 1 / limits::kMaxDxfMagnitude ? 0 : number;
}

bool isRecordType(std::string_view text) {
    const auto isNameCharacter = [](char character) {
        return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z') ||
               isDigit(character) || character == '_';
    };
    return !text.empty() && !isDigit(text.front()) && std::ranges::all_of(text, isNameCharacter);
}

} // namespace

TagScanner::TagScanner(std::string_view bytes, std::string fileName, Places places)
    : begin_(bytes.data()), position_(begin_), end_(begin_ + bytes.size()), fileName_(std::move(fileName)),
      places_(places) {
    // Two bytes beyond the sentinel are required, because the width of the codes is told from the
    // second of them.
    if (bytes.size() < kSentinelSize + 2 || !bytes.substr(0, kSentinelSize).ends_with(kSentinelEnd)) {
        startText();
        return;
    }
    position_ += kSentinelSize;
    // The first code is 0 and a word follows it, so the second byte tells how wide codes are.
    format_ = position_[1] == 0 ? Format::BinaryWithWordCodes : Format::BinaryWithByteCodes;
}

void TagScanner::fail(std::string_view problem, const FilePlace& place) const {
    if (places_ == Places::Hidden)
        throw ReadError(fmt::format("{}: {}", fileName_, problem));
    if (format_ == Format::Text)
        throw ReadError(fmt::format("{}:{}: {}", fileName_, std::max<std::size_t>(place.line, 1), problem));
    throw ReadError(fmt::format("{}: byte {}: {}", fileName_, place.offset, problem));
}

void TagScanner::startText() {
    const std::string_view text(position_, remaining());
    hasByteOrderMark_ = text.starts_with(kByteOrderMark);
    if (hasByteOrderMark_)
        position_ += kByteOrderMark.size();

    // The first line is a group code, so a break that ends it comes early or not at all.
    const std::size_t firstBreak = text.substr(0, kFirstLineReach).find_first_of("\r\n");
    // With "0\r\n" this finds the '\n', which stays the line end; with "0\rSECTION" it finds the
    // S, so lines end at '\r'. When no break is within reach, both searches give npos and '\n'
    // stays.
    const std::size_t afterReturns = text.find_first_not_of('\r', firstBreak);
    if (afterReturns != std::string_view::npos && text[afterReturns] != '\n')
        lineEnd_ = '\r';
}

bool TagScanner::nextText(Tag& tag) {
    // A code with no line after it is taken for the end of the bytes, not for damage.
    if (!readCodeLine(tag) || position_ == end_)
        return false;
    const ValueType type = valueTypeOf(tag.code);
    tag.isHexEncoded = true;
    tag.isBadNumber = false;
    if (type == ValueType::Text || type == ValueType::Bytes) {
        tag.real = 0;
        setValue(tag, restOfLine());
        if (tag.code == kPrimaryText || tag.code == group::kComment)
            takeFurtherLines(tag);
    } else {
        tag.setRaw({});
        readNumberLine(tag);
    }
    return true;
}

void TagScanner::setValue(Tag& tag, std::string_view value) const {
    // Tag keeps the length in 32 bits, so a longer value must not reach setRaw.
    if (value.size() > limits::kMaxDxfValueBytes)
        fail("a value is longer than 4 GB; the file is damaged", place());
    tag.setRaw(value);
}

// Some producers leave the line breaks in a text. A line that cannot be a group code then belongs to it.
void TagScanner::takeFurtherLines(Tag& tag) {
    while (position_ != end_) {
        const auto before = std::pair(position_, line_);
        const std::string_view line = restOfLine();
        if (line.find_first_not_of(" \t-0123456789") != line.npos) {
            // The value is stretched to the end of this line instead of being copied, so it holds
            // the line breaks as the file has them. Blank lines are passed over and belong to it
            // only when more text follows: after "Room", "" and "A 12" it spans all three lines,
            // and a next line " 10" is put back as a code.
            setValue(tag, {tag.rawStart, line.data() + line.size()});
        } else if (!isAllBlank(line)) {
            std::tie(position_, line_) = before;
            return;
        }
    }
}

std::optional<std::string_view> TagScanner::skipToRecord() {
    while (position_ != end_) {
        if (trimmed(restOfLine()) != "0")
            continue;
        const auto before = std::pair(position_, line_);
        const std::string_view type = trimmed(restOfLine());
        if (isRecordType(type))
            return type;
        // This line may itself be the 0 that starts a record, so it is looked at again: of "0",
        // "0", "LINE", the first 0 has no type after it and the second gives LINE.
        std::tie(position_, line_) = before;
    }
    return std::nullopt;
}

// The copy keeps the line end found at the start of the file. The first line of a part may be a
// value as well as a code; nothing here tells which.
TagScanner TagScanner::partFrom(std::size_t offset) const {
    TagScanner part(*this);
    part.position_ = begin_ + std::min(offset, static_cast<std::size_t>(end_ - begin_));
    part.line_ = 0;
    // An offset within a line leaves that line to the part before. With "0\nLINE\n", offset 2
    // starts at LINE, but offset 3 starts after it.
    if (part.position_ != begin_ && part.position_[-1] != lineEnd_ && part.position_ != end_)
        part.restOfLine();
    // restOfLine has counted the line passed over, which is not one of this part.
    part.line_ = 0;
    return part;
}

bool TagScanner::readCodeLine(Tag& tag) {
    while (position_ != end_) {
        const char* cursor = position_;
        while (cursor != end_ && isBlank(*cursor))
            ++cursor;
        const bool isNegative = cursor != end_ && *cursor == '-';
        cursor += isNegative;
        int code = 0;
        int digits = 0;
        for (; cursor != end_ && isDigit(*cursor) && digits < kMaxCodeDigits; ++cursor, ++digits)
            code = code * 10 + (*cursor - '0');

        // Only blanks may follow, so the first other character settles it, however long the line.
        while (cursor != end_ && *cursor != lineEnd_ && (isBlank(*cursor) || *cursor == '\r'))
            ++cursor;
        position_ = cursor;
        // The rest of the line is left for whoever passes over the damage.
        if (cursor != end_ && *cursor != lineEnd_)
            fail("a group code is expected here; the file is damaged or not DXF",
                 {line_ + 1, place().offset});
        restOfLine();
        // A line without digits, such as a blank one, is passed over rather than read as code 0.
        if (digits > 0) {
            tag.code = static_cast<std::int16_t>(isNegative ? -code : code);
            return true;
        }
    }
    return false;
}

void TagScanner::readNumberLine(Tag& tag) {
    const char* cursor = position_;
    while (cursor != end_ && (isBlank(*cursor) || *cursor == '+'))
        ++cursor;
    // Integers are read as reals too: some producers write "1.0" for them.
    double number = 0;
    // A line break is no part of a number, so from_chars stops there at the latest and may be
    // offered all the bytes that are left. On a blank line the number stays 0.
    position_ = fast_float::from_chars(cursor, end_, number).ptr;
    const std::string_view rest = restOfLine();
    setNumber(tag, isAllBlank(rest) ? number : unusualNumber({cursor, rest.data() + rest.size()}));
}

// Lines are a few characters long, so a plain loop is faster than a call to search them.
inline std::string_view TagScanner::restOfLine() {
    const char* const start = position_;
    const char* stop = start;
    while (stop != end_ && *stop != lineEnd_)
        ++stop;
    position_ = stop == end_ ? stop : stop + 1;
    ++line_;
    // Where lines end at '\n', this keeps the '\r' of "\r\n" out of the value.
    while (stop != start && stop[-1] == '\r')
        --stop;
    return {start, static_cast<std::size_t>(stop - start)};
}

template <typename Number>
bool TagScanner::take(Number& number) {
    if (remaining() < sizeof number)
        return false;
    // A number may start at any address, aligned or not, so its bytes are copied out.
    std::memcpy(&number, position_, sizeof number);
    position_ += sizeof number;
    return true;
}

template <typename Number>
bool TagScanner::readBinaryNumber(Tag& tag) {
    Number number{};
    if (!take(number))
        return false;
    setNumber(tag, static_cast<double>(number));
    return true;
}

bool TagScanner::nextBinary(Tag& tag) {
    // This also clears isHexEncoded: binary files hold chunks as plain bytes.
    tag = {};
    if (!readBinaryCode(tag))
        return false;
    switch (valueTypeOf(tag.code)) {
    case ValueType::Text:
        return readBinaryText(tag);
    case ValueType::Bytes:
        return readBinaryBytes(tag);
    case ValueType::Real:
        return readBinaryNumber<double>(tag);
    case ValueType::Bool:
        return readBinaryNumber<std::uint8_t>(tag);
    case ValueType::Int16:
        return readBinaryNumber<std::int16_t>(tag);
    case ValueType::Int32:
        return readBinaryNumber<std::int32_t>(tag);
    case ValueType::Int64:
        return readBinaryNumber<std::int64_t>(tag);
    }
    return false;
}

bool TagScanner::readBinaryCode(Tag& tag) {
    if (format_ == Format::BinaryWithByteCodes) {
        std::uint8_t code = 0;
        if (!take(code))
            return false;
        tag.code = code;
        // 255 only announces that the code follows in 16 bits, for codes that a byte has no room
        // for: the bytes FF 2F 04 give 1071.
        if (code != kWordCodeFollows)
            return true;
    }
    if (!take(tag.code))
        return false;
    if (std::abs(tag.code) > group::kHighest)
        fail("a group code is expected here; the file is damaged", place());
    return true;
}

bool TagScanner::readBinaryText(Tag& tag) {
    const std::string_view rest(position_, remaining());
    const std::size_t size = rest.find('\0');
    if (size == std::string_view::npos)
        return false;
    setValue(tag, rest.substr(0, size));
    position_ += size + 1;
    return true;
}

bool TagScanner::readBinaryBytes(Tag& tag) {
    std::uint8_t size = 0;
    if (!take(size) || remaining() < size)
        return false;
    // A single byte of length allows 255 bytes at most, so the check in setValue is not needed.
    tag.setRaw({position_, size});
    position_ += size;
    return true;
}

} // namespace sheetwright::dxf

/*
 * Converts text between UTF-16 and a code page one character at a time. The text functions go
 * through decodeCharacter and encodeCharacter, which answer at once where code and character are
 * equal and otherwise ask the table of the page. A table asks iconv on the first request and keeps
 * the answer, a failure included. Tables belong to a thread, so their handles and caches need no
 * lock. Strict and lenient functions share the same loops and differ in whether they heed the
 * returned flag.
 */
#include "runtime/system/CodePage.h"

#include "runtime/system/Text.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <unordered_map>

namespace sheetwright {
namespace {

constexpr unsigned kFirstNonAscii = 0x80;
constexpr unsigned kFirstLatin1Letter = 0xA0;
constexpr int kIsoLatinBase = 28590;
constexpr int kMacintosh = 10000;

std::string iconvName(CodePage page) {
    const int number = static_cast<int>(page);
    if (page == CodePage::Johab)
        return "JOHAB";
    if (number == kMacintosh)
        return "MACINTOSH";
    // 28595 becomes "ISO-8859-5"; a number outside 28591 to 28599 falls through to the "CP" form,
    // as 1251 does to "CP1251".
    if (number > kIsoLatinBase && number <= kIsoLatinBase + 9)
        return "ISO-8859-" + std::to_string(number - kIsoLatinBase);
    return "CP" + std::to_string(number);
}

/// One direction of iconv, for a single character at a time, so that no page can combine neighbours.
class Transcoder {
public:
    Transcoder(const std::string& from, const std::string& to)
        : handle_(iconv_open(to.c_str(), from.c_str())) {}
    Transcoder(const Transcoder&) = delete;
    Transcoder& operator=(const Transcoder&) = delete;
    ~Transcoder() {
        if (isOpen())
            iconv_close(handle_);
    }

    bool isOpen() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

    /// Both sides are one or two bytes, read as a big-endian number.
    std::optional<std::uint16_t> convert(std::uint16_t value, std::size_t size) {
        if (!isOpen())
            return std::nullopt;
        std::array<char, 2> input{static_cast<char>(value >> 8), static_cast<char>(value)};
        std::array<char, 2> output{};
        // A single byte sits in the second place, so with size 1 reading starts there and skips
        // the zero before it.
        char* in = input.data() + input.size() - size;
        char* out = output.data();
        std::size_t room = output.size();
        // Clears any state that an earlier failed conversion left in the handle, so each result
        // depends on its input alone.
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        // iconv returns -1 for an error and a positive count for inexact conversions, and both are
        // refused. The second call flushes a character that the converter holds back to see what
        // follows. A result longer than two bytes fails for want of room, and an unchanged room
        // means that nothing came out.
        if (iconv(handle_, &in, &size, &out, &room) != 0 ||
            iconv(handle_, nullptr, nullptr, &out, &room) != 0 || room == output.size())
            return std::nullopt;
        const auto first = static_cast<std::uint8_t>(output[0]);
        return room == 1 ? first
                         : static_cast<std::uint16_t>(first << 8 | static_cast<std::uint8_t>(output[1]));
    }

private:
    iconv_t handle_;
};

/// The characters of one page, looked up when first asked for.
class PageTable {
public:
    explicit PageTable(CodePage page)
        : decoder_(iconvName(page), "UTF-16BE"), encoder_("UTF-16BE", iconvName(page)) {}

    bool isSupported() const { return decoder_.isOpen(); }

    std::optional<char16_t> decode(std::uint16_t code) {
        const auto [entry, isNew] = characters_.try_emplace(code);
        if (isNew)
            entry->second = decoder_.convert(code, code > 0xFF ? 2 : 1);
        return entry->second;
    }

    std::optional<std::uint16_t> encode(char16_t character) {
        const auto [entry, isNew] = codes_.try_emplace(character);
        if (isNew) {
            // A code that does not lead back to the character is only a look-alike.
            const auto code = encoder_.convert(character, 2);
            // Codes below 0x80 are refused because decodeCharacter reads those as ASCII without
            // asking the table. The call to decode fills only the other map, so the entry stays
            // valid.
            if (code && *code >= kFirstNonAscii && decode(*code) == character)
                entry->second = code;
        }
        return entry->second;
    }

private:
    Transcoder decoder_;
    Transcoder encoder_;
    std::unordered_map<std::uint16_t, std::optional<char16_t>> characters_;
    std::unordered_map<char16_t, std::optional<std::uint16_t>> codes_;
};

PageTable& tableOf(CodePage page) {
    // Map nodes do not move, so a returned reference stays good when other pages are added. An
    // unknown page keeps its table too, and is not opened again.
    thread_local std::map<CodePage, PageTable> tables;
    return tables.try_emplace(page, page).first->second;
}

/// True where the code equals the character, which spares most drawings the loading of a converter.
bool standsForItself(unsigned value, CodePage page) {
    // In the Ansi page 0xE9 is U+00E9, but 0x80 is U+20AC, so 0x80 to 0x9F go through the table.
    return value < kFirstNonAscii || (page == CodePage::Ansi && value >= kFirstLatin1Letter && value <= 0xFF);
}

/// Appends the decoded bytes and tells whether all of them had a character.
bool appendDecoded(std::u16string& text, std::string_view bytes, CodePage page) {
    bool isComplete = true;
    text.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<std::uint8_t>(bytes[i]);
        std::optional<char16_t> character;
        if (!isLeadByte(byte, page)) {
            character = decodeCharacter(byte, page);
        } else if (i + 1 < bytes.size()) {
            // The trail byte is used up only if the pair has a character. Otherwise the lead byte
            // alone becomes U+FFFD and the next byte is read afresh, so a broken pair does not
            // swallow it.
            character = decodeCharacter(
                static_cast<std::uint16_t>(byte << 8 | static_cast<std::uint8_t>(bytes[i + 1])), page);
            if (character)
                ++i;
        }
        isComplete = isComplete && character;
        text += character.value_or(static_cast<char16_t>(kReplacementCharacter));
    }
    return isComplete;
}

bool appendEncoded(std::string& bytes, std::u16string_view text, CodePage page) {
    bool isComplete = true;
    bytes.reserve(text.size());
    for (const char16_t character : text) {
        const auto code = encodeCharacter(character, page);
        isComplete = isComplete && code;
        // An empty optional compares less than any number, so a missing code skips this and adds
        // only the question mark. In the Japanese page U+3042 has the code 0x82A0 and is written
        // as 0x82, then 0xA0.
        if (code > 0xFF)
            bytes += static_cast<char>(*code >> 8);
        bytes += static_cast<char>(code.value_or('?'));
    }
    return isComplete;
}

std::optional<int> numberAfter(std::string_view prefix, std::string_view name) {
    int number = 0;
    const char* end = name.data() + name.size();
    // The digits must reach the end of the name. With no digits or too large a number, from_chars
    // leaves the number at 0, which the last test refuses.
    if (name.starts_with(prefix) && std::from_chars(name.data() + prefix.size(), end, number).ptr == end &&
        number > 0)
        return number;
    return std::nullopt;
}

} // namespace

std::optional<CodePage> codePageFromName(std::string_view name) {
    std::string upper(name);
    std::ranges::transform(upper, upper.begin(), [](char c) {
        return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    });
    static constexpr std::pair<std::string_view, CodePage> kNamed[] = {
        {"ASCII", CodePage::Ansi},
        {"BIG5", CodePage::TraditionalChinese},
        {"GB2312", CodePage::SimplifiedChinese},
        {"JOHAB", CodePage::Johab},
        {"KSC5601", CodePage::Korean},
        {"MACINTOSH", CodePage{kMacintosh}},
    };
    for (const auto& [known, page] : kNamed)
        if (upper == known)
            return page;
    static constexpr std::pair<std::string_view, int> kNumbered[] = {
        {"ANSI_", 0}, {"DOS", 0}, {"CP", 0}, {"ISO8859-", kIsoLatinBase}, {"ISO8859_", kIsoLatinBase}};
    // "ISO8859-5" gives 28590 + 5 = 28595, and "DOS850" gives 850. The limit applies to the number
    // before the base is added.
    for (const auto& [prefix, base] : kNumbered)
        if (const auto number = numberAfter(prefix, upper);
            number && *number < kMacintosh && isSupportedCodePage(CodePage{base + *number}))
            return CodePage{base + *number};
    return std::nullopt;
}

bool isSupportedCodePage(CodePage page) {
    return page == CodePage::Ansi || tableOf(page).isSupported();
}

bool isDoubleByteCodePage(CodePage page) {
    // 0xE0 is a lead byte in each of the double-byte pages below and in no other page.
    return isLeadByte(0xE0, page);
}

bool isLeadByte(std::uint8_t byte, CodePage page) {
    const auto within = [byte](int first, int last) { return byte >= first && byte <= last; };
    switch (page) {
    case CodePage::Japanese:
        return within(0x81, 0x9F) || within(0xE0, 0xFC);
    case CodePage::SimplifiedChinese:
    case CodePage::Korean:
    case CodePage::TraditionalChinese:
        return within(0x81, 0xFE);
    case CodePage::Johab:
        return within(0x84, 0xD3) || within(0xD8, 0xDE) || within(0xE0, 0xF9);
    default:
        return false;
    }
}

std::optional<char16_t> decodeCharacter(std::uint16_t code, CodePage page) {
    return standsForItself(code, page) ? static_cast<char16_t>(code) : tableOf(page).decode(code);
}

std::optional<std::uint16_t> encodeCharacter(char16_t character, CodePage page) {
    return standsForItself(character, page) ? static_cast<std::uint16_t>(character)
                                            : tableOf(page).encode(character);
}

std::optional<std::u16string> decodeStrictly(std::string_view bytes, CodePage page) {
    std::u16string text;
    return appendDecoded(text, bytes, page) ? std::optional(std::move(text)) : std::nullopt;
}

std::optional<std::string> encodeStrictly(std::u16string_view text, CodePage page) {
    std::string bytes;
    return appendEncoded(bytes, text, page) ? std::optional(std::move(bytes)) : std::nullopt;
}

std::u16string decodeText(std::string_view bytes, CodePage page) {
    std::u16string text;
    appendDecoded(text, bytes, page);
    return text;
}

std::string encodeText(std::u16string_view text, CodePage page) {
    std::string bytes;
    appendEncoded(bytes, text, page);
    return bytes;
}

} // namespace sheetwright

#include "module/resources/NotDefSpecial.h"

#include "runtime/folium/fonts/ToUnicode.h"

#include <initializer_list>

namespace sheetwright {
namespace {

using namespace std::string_literals;

/// The keys of CFF dictionaries. Those above 255 take two bytes.
enum Key {
    kFontBBox = 5,
    kCharset = 15,
    kCharStrings = 17,
    kPrivate = 18,
    kDefaultWidthX = 20,
    kPostScript = 0x0C15,
    kRos = 0x0C1E,
    kCidCount = 0x0C22,
    kFdArray = 0x0C24,
    kFdSelect = 0x0C25,
};

/// The font's own strings are numbered after the standard ones.
enum StringId { kRegistryId = 391, kOrderingId, kPermissionsId };

/// All operands take three bytes, so a dictionary's size does not depend on the offsets in it.
std::string entry(std::initializer_list<int> operands, Key key) {
    constexpr char kShortInteger = 28;
    std::string bytes;
    for (const int operand : operands)
        bytes += {kShortInteger, static_cast<char>(operand >> 8), static_cast<char>(operand)};
    if (key > 0xFF)
        bytes += static_cast<char>(key >> 8);
    return bytes + static_cast<char>(key);
}

/// An INDEX with offsets of one byte.
std::string index(std::initializer_list<std::string_view> items) {
    std::string offsets{0, static_cast<char>(items.size()), 1, 1};
    std::string data;
    for (const std::string_view item : items) {
        data += item;
        offsets += static_cast<char>(data.size() + 1);
    }
    return offsets + data;
}

int sizeOf(const std::string& bytes) {
    return static_cast<int>(bytes.size());
}

/// What the top dictionary refers to, and where each part begins in the file.
struct Body {
    std::string bytes;
    int charset = 0, fdSelect = 0, charStrings = 0, fdArray = 0;
};

Body bodyAt(int start) {
    Body body;
    const auto add = [&](const std::string& part) {
        body.bytes += part;
        return start + sizeOf(body.bytes) - sizeOf(part);
    };
    const std::string endChar = "\x0E";
    const std::string privateDict = entry({kNotDefSpecialEm}, kDefaultWidthX);
    body.charset = add("\0"s);    // format 0, which leaves glyph 0 out
    body.fdSelect = add("\0\0"s); // format 0: glyph 0 has dictionary 0
    body.charStrings = add(index({endChar}));
    const int privateStart = add(privateDict);
    body.fdArray = add(index({entry({sizeOf(privateDict), privateStart}, kPrivate)}));
    return body;
}

std::string headOf(const Body& body) {
    const std::string header = "\1\0\4\1"s;
    const std::string topDict = entry({kRegistryId, kOrderingId, 0}, kRos) +
                                entry({0, 0, kNotDefSpecialEm, kNotDefSpecialEm}, kFontBBox) +
                                entry({kPermissionsId}, kPostScript) + entry({1}, kCidCount) +
                                entry({body.charset}, kCharset) + entry({body.fdSelect}, kFdSelect) +
                                entry({body.charStrings}, kCharStrings) + entry({body.fdArray}, kFdArray);
    const std::string noSubroutines = "\0\0"s;
    return header + index({kNotDefSpecialName}) + index({topDict}) +
           index({kIdentityRegistry, kIdentityOrdering, "/FSType 8 def"}) + noSubroutines;
}

} // namespace

std::string NotDefSpecialFontProgram() {
    const Body body = bodyAt(sizeOf(headOf({})));
    return headOf(body) + body.bytes;
}

std::string NotDefSpecialToUnicodeCMap() {
    return folium::identityToUnicodeCMap();
}

} // namespace sheetwright

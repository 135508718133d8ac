/*
 * Decides whether a character stands upright in vertical text. IsSpecialCharForFont reads the
 * face's type and script and picks one of two classifiers, which share standsUpright and differ
 * only in the tables they hand to it. For Chinese, Japanese and Korean the tables speak first, and
 * whatever they leave open is settled by the character's East Asian width.
 */
#include "module/text/fonts/UprightCharacters.h"

#include <algorithm>
#include <span>

namespace sheetwright {
namespace {

// Both ends belong to the range. The constructors convert implicitly, so a table can mix single
// characters and pairs: 0x00B7 alone runs from itself to itself.
struct Range {
    constexpr Range(char16_t only) : first(only), last(only) {}
    constexpr Range(char16_t from, char16_t to) : first(from), last(to) {}

    char16_t first, last;
};

constexpr char16_t kBullet = 0x2022;

// clang-format off
constexpr Range kChineseUpright[] = {0x00B7, {0x2014, 0x2015}, {0x2025, 0x2026}, {0xE000, 0xF8FF}};

// Japanese and Korean: in any face, and then what depends on its kind.
constexpr Range kUpright[] = {
    0x00D7, 0x00F7, {0x0391, 0x03C9}, 0x0401, {0x0410, 0x044F}, 0x0451, 0x2010, {0x2014, 0x2015},
    {0x2018, 0x2019}, {0x201C, 0x201D}, {0x2020, 0x2021}, {0x2025, 0x2026}, 0x2030, {0x2032, 0x2033},
    0x203B, 0x203E, {0x20DD, 0x20DE}, 0x2103, 0x2109, 0x2113, 0x2116, 0x2121, 0x212B, 0x2225,
    {0x2282, 0x2283}, {0x2286, 0x2287}, 0x22A5, 0x22BF, 0x2312, {0x2460, 0x24FF}, {0x25B0, 0x27BF},
    {0x2934, 0x2935}, 0x29BF, {0x29FA, 0x29FB}, {0x2B05, 0x2B07}, {0x3200, 0x33FF}, {0xE000, 0xF8FF},
    {0xFE30, 0xFE4F}};

// 0x2503 also lies within the sideways range 0x2500 to 0x25AF. It stands upright because the
// upright tables are asked first.
constexpr Range kUprightIfCidKeyed[] = {0x2503, 0xFF40};
constexpr Range kSidewaysIfCidKeyed[] = {
    {0x00A7, 0x00A8}, {0x00B0, 0x00B1}, 0x00B4, 0x00B6, {0x2153, 0x2183}, {0x2190, 0x21EA},
    {0x2200, 0x227F}, {0x2500, 0x25AF}};

// Several signs change sides here: 0x00B0 stands upright, but lies down in a CID-keyed face. The
// arrows from 0x2190 to 0x21EA are in no table for these faces, so their width decides.
constexpr Range kUprightOtherwise[] = {
    {0x00A7, 0x00A8}, {0x00B0, 0x00B1}, 0x00B6, {0x2153, 0x2183}, {0x2200, 0x227F}};
constexpr Range kSidewaysOtherwise[] = {{0x2500, 0x25AF}, {0xFF61, 0xFF9F}};
// clang-format on

bool isIn(std::span<const Range> ranges, char16_t character) {
    return std::ranges::any_of(
        ranges, [=](Range range) { return character >= range.first && character <= range.last; });
}

bool isWide(char16_t character) {
    return std::ranges::any_of(GetTyphEastAsianWidths({&character, 1}), [](TyphEastAsianWidth width) {
        return width == TyphEastAsianWidth::Wide || width == TyphEastAsianWidth::FullWidth;
    });
}

// The last two tables count for Japanese and Korean only. 0x0416 is upright there through
// kUpright, while under a Chinese script it falls through to its width, as does every character
// under the remaining scripts.
bool standsUpright(char16_t character, TyphScript script, std::span<const Range> upright,
                   std::span<const Range> sideways) {
    if (script == TyphScript::TraditionalChinese || script == TyphScript::SimplifiedChinese) {
        if (isIn(kChineseUpright, character) ||
            (character == kBullet && script == TyphScript::TraditionalChinese))
            return true;
    } else if (script == TyphScript::Japanese || script == TyphScript::Korean) {
        if (isIn(kUpright, character) || isIn(upright, character))
            return true;
        // This has to come before the width, which could otherwise raise a character that the
        // table lays on its side.
        if (isIn(sideways, character))
            return false;
    }
    return isWide(character);
}

} // namespace

bool IsSpecialCharKindA(char16_t character, TyphScript script) {
    return standsUpright(character, script, kUprightIfCidKeyed, kSidewaysIfCidKeyed);
}

bool IsSpecialCharKindB(char16_t character, TyphScript script) {
    return standsUpright(character, script, kUprightOtherwise, kSidewaysOtherwise);
}

bool IsSpecialCharForFont(const FontDictRef& dict, char16_t character) {
    const auto classify =
        GetTyphFontType(dict) == TyphFontType::CidKeyed ? IsSpecialCharKindA : IsSpecialCharKindB;
    return classify(character, GetTyphWritingScript(dict));
}

} // namespace sheetwright

/*
 * Takes the arguments of inline codes apart by shortening a view from the front, so that one
 * reader goes on where the last one stopped. takePrefix, takeUpTo and takeNumber are the base;
 * withFont and applyParagraphCode build on them, the latter with helpers for alignment, spacing
 * and tab stops. What cannot be read gives an empty optional or a default, not an error.
 */
#include "runtime/cad/typeset/mtext/CodeArguments.h"

#include "runtime/cad/typeset/TextStyles.h"
#include "runtime/system/Limits.h"
#include "runtime/system/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace sheetwright::typeset {

namespace {

std::optional<Alignment> alignmentOf(char16_t letter) {
    // The letters stand in the order of the enumerators of Alignment, so the index is the value: r
    // is at 2, which is Right. A star or a missing letter gives no alignment.
    constexpr std::u16string_view kLetters = u"lcrjd";
    const std::size_t index = kLetters.find(letter);
    return index == kLetters.npos ? std::nullopt : std::optional(static_cast<Alignment>(index));
}

char16_t takeLetter(std::u16string_view& text) {
    const char16_t letter = text.empty() ? 0 : text.front();
    takePrefix(text, letter);
    return letter;
}

std::optional<LineSpacing> takeSpacing(std::u16string_view& text) {
    const char16_t kind = takeLetter(text);
    const std::optional<double> factor = takeNumber(text);
    if (!factor || *factor <= 0)
        return std::nullopt;
    return LineSpacing{*factor, kind == u'e'};
}

std::vector<TabStop> parseTabStops(std::u16string_view list, double unit) {
    std::vector<TabStop> stops;
    while (!list.empty() && stops.size() < limits::kMaxTabStops) {
        std::u16string_view item = takeUpTo(list, u',');
        const TabStop::Kind kind = takePrefix(item, u'c')   ? TabStop::Kind::Center
                                   : takePrefix(item, u'r') ? TabStop::Kind::Right
                                   : takePrefix(item, u'D') ? TabStop::Kind::Decimal
                                                            : TabStop::Kind::Left;
        if (kind == TabStop::Kind::Decimal)
            takeLetter(item); // the decimal separator
        if (const auto position = takeNumber(item))
            stops.push_back({*position * unit, kind});
    }
    // LineBreaker looks for the next stop with a binary search, which needs them in ascending
    // order.
    std::ranges::sort(stops, {}, &TabStop::position);
    return stops;
}

} // namespace

bool takePrefix(std::u16string_view& text, char16_t character) {
    const bool found = text.starts_with(character);
    text.remove_prefix(found ? 1 : 0);
    return found;
}

std::u16string_view takeUpTo(std::u16string_view& text, char16_t separator) {
    const std::u16string_view taken = text.substr(0, text.find(separator));
    text.remove_prefix(taken.size());
    takePrefix(text, separator);
    return taken;
}

std::optional<double> takeNumber(std::u16string_view& text) {
    // std::from_chars accepts no leading space or plus sign.
    while (takePrefix(text, u' ') || takePrefix(text, u'+')) {
    }
    constexpr std::size_t kLongestNumber = 40;
    const std::u16string_view head = text.substr(0, kLongestNumber);
    // Only ASCII is left here, so one byte of digits is one unit of the text, and the count of
    // bytes read can be taken off the text below.
    const std::string digits = toUtf8(head.substr(0, head.find_first_not_of(u"0123456789.-+eE")));

    double number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // A number that is out of range is taken off as well, so that its digits are not read as
    // codes. Without a number, nothing more goes.
    text.remove_prefix(static_cast<std::size_t>(end - digits.data()));
    if (error != std::errc() || std::abs(number) > limits::kMaxMTextNumber)
        return std::nullopt;
    return number;
}

AcGiTextStyle withFont(AcGiTextStyle style, std::u16string_view argument) {
    std::u16string_view files = takeUpTo(argument, u'|');
    const std::u16string_view name = trimmed(takeUpTo(files, u','));
    if (!name.empty())
        setFontFile(style, name);
    if (!files.empty())
        style.bigFontFileName = trimmed(files);

    // Options other than b and i, such as p34, are passed over. Even b0 marks the name as that of
    // a face.
    while (!argument.empty()) {
        const std::u16string_view option = takeUpTo(argument, u'|');
        if (option.starts_with(u'b') || option.starts_with(u'i')) {
            // Only a face has these, so the name is that of a face and not of a file.
            if (style.font.typeface.empty())
                style.font.typeface = name;
            style.bigFontFileName.clear();
            (option.front() == u'b' ? style.font.bold : style.font.italic) = option.ends_with(u'1');
        }
    }
    return style;
}

void applyParagraphCode(ParagraphFormat& format, std::u16string_view argument, double unit) {
    // A star in place of a value goes back to the default.
    const auto length = [&] { return takeNumber(argument).value_or(0) * unit; };
    // Commas, stars and unknown letters fall through the switch and are skipped one at a time.
    while (!argument.empty()) {
        switch (takeLetter(argument)) {
        case u'i':
            format.firstIndent = length();
            break;
        case u'l':
            format.leftIndent = length();
            break;
        case u'r':
            format.rightIndent = length();
            break;
        case u'b':
            format.spaceBefore = length();
            break;
        case u'a':
            format.spaceAfter = length();
            break;
        case u'q':
            format.alignment = alignmentOf(takeLetter(argument));
            break;
        case u's':
            format.spacing = takeSpacing(argument);
            break;
        case u't':
            // Tab stops have commas between them, so they take all that is left: in "i-3,t3,r20"
            // the r20 is a right tab stop and not a right indent.
            format.tabStops = parseTabStops(argument, unit);
            return;
        }
    }
}

} // namespace sheetwright::typeset

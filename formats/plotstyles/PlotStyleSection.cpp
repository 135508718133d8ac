/*
 * Parses nested sections of text in one forward pass. Parser consumes the front of rest_, with
 * parseSection and parseItem calling each other for inner sections, while readValue and
 * unquotedValue turn what follows an equals sign into a typed value. Keys and strings are views,
 * so the text must outlive the result.
 */
#include "formats/plotstyles/PlotStyleSection.h"

#include "runtime/system/Limits.h"
#include "runtime/system/Text.h"

#include <algorithm>
#include <charconv>

namespace sheetwright::plotstyles {
namespace {

constexpr std::string_view kSpace = " \t\n\r\f";
constexpr std::string_view kKeyEnd = "={ \t\n\r\f";
constexpr std::string_view kStringEnd = "\t\n\r\f";
constexpr std::string_view kLineEnd = "\n\r";

template <class Number>
Number numberOrZero(std::string_view text) {
    text = trimmed(text);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    Number number{};
    // On failure or overflow from_chars leaves the number at 0.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

// The point decides the type of a number: 0.5 becomes a double and 5 an int32, which value<double>
// does not find. Whole numbers pass through 64 bits so that 3288334335 wraps to -1006632961, the
// bits of 0xC3FFFFFF, instead of overflowing to 0.
PlotStyleValue unquotedValue(std::string_view text) {
    const std::u16string wide = fromUtf8(text);
    if (equalsIgnoringCase(wide, u"true"))
        return true;
    if (equalsIgnoringCase(wide, u"false"))
        return false;
    if (text.find('.') != std::string_view::npos)
        return numberOrZero<double>(text);
    // Some writers give a colour as an unsigned number.
    return static_cast<std::int32_t>(numberOrZero<std::int64_t>(text));
}

class Parser {
public:
    explicit Parser(std::string_view text) : rest_(text) {}

    bool parseSection(PlotStyleSection& section, std::size_t depth) {
        // Bounds the recursion, so that deep nesting cannot exhaust the stack.
        if (depth > limits::kMaxPlotStyleDepth)
            return false;
        while (true) {
            take(rest_.find_first_not_of(kSpace));
            // The end of the text closes any section still open.
            if (rest_.empty() || skip('}'))
                return true;
            if (!parseItem(section, depth))
                return false;
        }
    }

private:
    bool parseItem(PlotStyleSection& section, std::size_t depth) {
        const std::string_view key = takeUntil(kKeyEnd);
        takeUntil("={");
        if (skip('=')) {
            // A repeated key replaces the earlier value.
            section.members[key] = readValue();
            return true;
        }
        auto inner = std::make_unique<PlotStyleSection>();
        if (!skip('{') || !parseSection(*inner, depth + 1))
            return false;
        section.members[key] = std::move(inner);
        return true;
    }

    PlotStyleValue readValue() {
        // A string has no closing quote.
        if (skip('"'))
            return takeUntil(kStringEnd);
        // Leading blanks are passed over to find where the value ends, and the rest of its line is
        // then dropped.
        const std::string_view text = take(rest_.find_first_of(kSpace, rest_.find_first_not_of(' ')));
        takeUntil(kLineEnd);
        return unquotedValue(text);
    }

    bool skip(char character) {
        if (!rest_.starts_with(character))
            return false;
        rest_.remove_prefix(1);
        return true;
    }

    // An npos from a failed search takes everything that is left, because substr clamps the count.
    std::string_view take(std::size_t count) {
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    std::string_view takeUntil(std::string_view ends) { return take(rest_.find_first_of(ends)); }

    std::string_view rest_;
};

} // namespace

std::optional<PlotStyleSection> parsePlotStyleText(std::string_view text) {
    PlotStyleSection root;
    if (!Parser(text).parseSection(root, 0))
        return std::nullopt;
    return root;
}

} // namespace sheetwright::plotstyles

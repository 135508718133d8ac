/*
 * Reads the contents of a multiline text from front to back into tokens. Codes change the format
 * in force, format_, and a token records an index to a copy of it; braces save and restore it on a
 * stack. Paragraph formats are kept apart from this and belong to whole paragraphs. Fonts,
 * formats, stacks and tokens refer to each other by index, so the vectors may grow while parsing
 * goes on.
 */
#include "runtime/cad/typeset/mtext/FormattedText.h"

#include "formats/text/TextCodes.h"
#include "runtime/cad/geometry/Angles.h"
#include "runtime/cad/typeset/fonts/Font.h"
#include "runtime/cad/typeset/fonts/FontLibrary.h"
#include "runtime/cad/typeset/mtext/CodeArguments.h"
#include "runtime/cad/typeset/mtext/DraftingSymbols.h"
#include "runtime/system/Limits.h"

#include <algorithm>
#include <span>

namespace sheetwright::typeset {

namespace {

constexpr char32_t kNoBreakSpace = 0xA0;

class ContentsParser {
public:
    ContentsParser(const MultilineText& text, const AcGiTextStyle& style)
        : text_(text), rest_(text.contents) {
        // The text's own style becomes font 0, from which later font codes start.
        addFont(style);
        format_.height = text.height;
        format_.widthFactor = style.xScale;
        format_.oblique = style.obliquingAngle;
        result_.paragraphFormats.emplace_back();
        result_.tokens.reserve(rest_.size());
    }

    FormattedText parse() && {
        while (!rest_.empty())
            readNext();
        // The last paragraph has no code to end it. Empty contents thus still give one paragraph,
        // and so does the end of a text after its last line break.
        endParagraph(false);
        // The face's own factor comes in only now. During parsing it would be multiplied in again
        // by each relative width code, such as \W0.8x;, that builds on the value in force.
        for (CharacterFormat& format : result_.characterFormats)
            format.widthFactor *= fontOf(result_.fonts[format.font]).source().widthFactor;
        return std::move(result_);
    }

private:
    void readNext() {
        // A backslash that starts no code falls through to takeCharacter and becomes text.
        if (rest_.front() == u'\\' && readCode())
            return;
        if (takePrefix(rest_, u'{'))
            openGroup();
        else if (takePrefix(rest_, u'}'))
            closeGroup();
        else if (takePrefix(rest_, u'\n'))
            endParagraph(false);
        else if (takePrefix(rest_, u'\t'))
            addToken(Token::Kind::Tab, 0);
        else if (const char32_t character = takeCharacter(); character >= U' ')
            addToken(Token::Kind::Character, character);
    }

    /// Gives 0 for a percent code that stands for no character.
    char32_t takeCharacter() {
        const DecodedCodePoint decoded = decodeCodePoint(rest_, false);
        rest_.remove_prefix(decoded.length);
        // A percent code toggles its line, so the same code switches it on and off again; an
        // exclusive or with 0 changes nothing.
        format_.lines ^= decoded.toggledLine;
        return isSymbolFont_[format_.font] ? draftingSymbolOf(decoded.codePoint) : decoded.codePoint;
    }

    /// False, with nothing taken, when the backslash starts no formatting code.
    bool readCode() {
        const std::u16string_view before = rest_;
        const char16_t letter = rest_.size() > 1 ? rest_[1] : 0;
        rest_.remove_prefix(std::min<std::size_t>(2, rest_.size()));
        // These must take nothing when they return false, as the next one is tried on the same
        // text.
        if (applyPlainCode(letter) || applyLineCode(letter) || applyCodeWithArgument(letter))
            return true;
        rest_ = before;
        return false;
    }

    bool applyPlainCode(char16_t letter) {
        if (letter == u'\\' || letter == u'{' || letter == u'}')
            addToken(Token::Kind::Character, letter);
        else if (letter == u'~')
            addToken(Token::Kind::Character, kNoBreakSpace);
        else if (letter == u'P' || letter == u'X' || letter == u'N')
            endParagraph(letter == u'N');
        else
            return false;
        return true;
    }

    /// A capital switches a line on, a small letter off.
    bool applyLineCode(char16_t letter) {
        constexpr std::u16string_view kLetters = u"LlOoKk";
        const std::size_t index = kLetters.find(letter);
        if (index == kLetters.npos)
            return false;
        // Each pair of letters shares a bit: o is at 3, so it clears bit 1. The bits have to be
        // those that styleOf tests.
        const std::uint32_t line = 1U << index / 2;
        format_.lines = index % 2 == 0 ? format_.lines | line : format_.lines & ~line;
        return true;
    }

    bool applyCodeWithArgument(char16_t letter) {
        switch (letter) {
        case u'H':
            readScale(format_.height, text_.codeScale);
            return true;
        case u'W':
            readScale(format_.widthFactor, 1);
            return true;
        case u'T':
            readScale(format_.tracking, 1);
            return true;
        case u'Q':
            // A slant repeats every 180 degrees, so 100 becomes -80. The clamp keeps it away from
            // 90, where the shear would be infinite.
            format_.oblique = toRadians(std::clamp(std::remainder(readNumber(), 180), -85.0, 85.0));
            return true;
        case u'A':
            // The clamp keeps the number within the enumerators of Rise; a missing one gives
            // Bottom.
            format_.rise = static_cast<Rise>(std::clamp(readNumber(), 0.0, 2.0));
            return true;
        case u'C':
        case u'c':
            readColor(letter == u'c');
            return true;
        case u'F':
        case u'f':
            // A font code starts from the text's own style and not from the font before it, so
            // bold or a big font does not carry over.
            addFont(withFont(result_.fonts.front(), takeUpTo(rest_, u';')));
            return true;
        case u'p':
            readParagraphFormat();
            return true;
        case u'S':
            readStack();
            return true;
        default:
            return false;
        }
    }

    double readNumber() {
        const double number = takeNumber(rest_).value_or(0);
        takePrefix(rest_, u';');
        return number;
    }

    /// A number that ends in x is a factor on the value in force.
    void readScale(double& value, double unit) {
        const double number = takeNumber(rest_).value_or(0);
        // At a height of 5, "0.5x" gives 2.5, while a plain "3" with a unit of 2 gives 6. A result
        // of zero or less, or one too large, leaves the old value in place.
        const double scaled = number * (takePrefix(rest_, u'x') || takePrefix(rest_, u'X') ? value : unit);
        takePrefix(rest_, u';');
        if (scaled > 0 && scaled < limits::kMaxMTextNumber)
            value = scaled;
    }

    void readColor(bool isTrueColor) {
        const auto number = static_cast<std::int64_t>(readNumber());
        const auto byte = [&](int index) { return static_cast<std::uint8_t>(number >> 8 * index); };
        // The lowest byte is the first component: 255 gives (255, 0, 0).
        if (isTrueColor)
            format_.color = AcCmEntityColor(byte(0), byte(1), byte(2));
        else if (number == AcCmEntityColor::kACIbyBlock)
            format_.color.reset(); // the block of a character is its text
        else
            format_.color = AcCmEntityColor::fromIndex(static_cast<int>(number % 1000));
    }

    void addFont(AcGiTextStyle style) {
        const bool isSymbolFont = namesMissingSymbolFont(style);
        // Only the last eight fonts are searched, which bounds the cost for a text with many. One
        // from further back is added a second time.
        const auto recent = std::span(result_.fonts).last(std::min<std::size_t>(result_.fonts.size(), 8));
        if (const auto known = std::ranges::find(recent, style); known != recent.end()) {
            // The search ran over the tail of the vector, so the index is counted from its start.
            format_.font = static_cast<std::size_t>(&*known - result_.fonts.data());
            return;
        }
        format_.font = result_.fonts.size();
        result_.fonts.push_back(std::move(style));
        // Must grow together with the fonts, since takeCharacter looks it up by the same index.
        isSymbolFont_.push_back(isSymbolFont);
    }

    void readParagraphFormat() {
        std::u16string_view argument = takeUpTo(rest_, u';');
        // From an x on, lengths are in text heights. Older drawings give them in drawing units.
        lengthsAreRelative_ |= takePrefix(argument, u'x');
        // Starts from a copy of the last format, so what the code does not mention stays as it
        // was. A closing brace does not undo it.
        ParagraphFormat format = result_.paragraphFormats.back();
        applyParagraphCode(format, argument, lengthsAreRelative_ ? text_.height : text_.codeScale);
        result_.paragraphFormats.push_back(std::move(format));
    }

    void readStack() {
        // In the order of Stack::Kind. "1/2" is a Fraction; in "1/2/3" the second slash is text,
        // and the lower part is "2/3".
        constexpr std::u16string_view kSeparators = u"/^#";
        Stack stack;
        std::u32string* part = &stack.upper;
        while (!rest_.empty() && !takePrefix(rest_, u';')) {
            const std::size_t separator = kSeparators.find(rest_.front());
            if (separator != kSeparators.npos && part == &stack.upper) {
                stack.kind = static_cast<Stack::Kind>(separator);
                part = &stack.lower;
                rest_.remove_prefix(1);
            } else if (const char32_t character = takeStackedCharacter(); character >= U' ') {
                *part += character;
            }
        }
        // Without a separator there is nothing to stack, and the characters go into the line as
        // usual.
        if (part == &stack.upper) {
            for (const char32_t character : stack.upper)
                addToken(Token::Kind::Character, character);
            return;
        }
        addToken(Token::Kind::Stack, static_cast<char32_t>(result_.stacks.size()));
        result_.stacks.push_back(std::move(stack));
    }

    char32_t takeStackedCharacter() {
        constexpr std::u16string_view kEscaped = u"/^#;\\{}";
        // A backslash makes a separator, semicolon or brace plain text inside a stack. Other codes
        // are not read here, so their backslash shows.
        if (rest_.size() < 2 || rest_[0] != u'\\' || kEscaped.find(rest_[1]) == kEscaped.npos)
            return takeCharacter();
        const char16_t character = rest_[1];
        rest_.remove_prefix(2);
        return character;
    }

    void openGroup() {
        if (outerFormats_.size() < limits::kMaxMTextNesting)
            outerFormats_.push_back(format_);
    }

    void closeGroup() {
        // A closing brace without an opening one is dropped.
        if (outerFormats_.empty())
            return;
        format_ = outerFormats_.back();
        outerFormats_.pop_back();
    }

    void addToken(Token::Kind kind, char32_t value) {
        auto& formats = result_.characterFormats;
        // Neighbours in the same format share one entry. LineBreaker relies on this when it
        // compares indices to find the characters to shape together.
        if (formats.empty() || formats.back() != format_)
            formats.push_back(format_);
        result_.tokens.push_back({kind, value, static_cast<std::uint32_t>(formats.size() - 1)});
    }

    void endParagraph(bool endsColumn) {
        paragraph_.end = result_.tokens.size();
        // The newest format counts, so a paragraph code governs the whole paragraph in which it
        // stands, even from its middle.
        paragraph_.format = result_.paragraphFormats.size() - 1;
        paragraph_.finalHeight = format_.height;
        result_.paragraphs.push_back(paragraph_);
        paragraph_ = {.begin = paragraph_.end, .startsColumn = endsColumn};
    }

    const MultilineText& text_;
    // A view into the contents of text_, which must outlive the parser.
    std::u16string_view rest_;
    FormattedText result_;
    std::vector<bool> isSymbolFont_; ///< for each of the fonts
    CharacterFormat format_;
    std::vector<CharacterFormat> outerFormats_;
    Paragraph paragraph_;
    bool lengthsAreRelative_ = false;
};

} // namespace

// The font gives the base, and the character format overrides size, width, slant, tracking and
// lines. Colour and rise have no place in the style, so callers must take them from the format.
AcGiTextStyle FormattedText::styleOf(const CharacterFormat& format) const {
    AcGiTextStyle style = fonts[format.font];
    style.textSize = format.height;
    style.xScale = format.widthFactor;
    style.obliquingAngle = format.oblique;
    style.trackingPercent = format.tracking;
    style.underlined = (format.lines & kUnderline) != 0;
    style.overlined = (format.lines & kOverline) != 0;
    style.strikethrough = (format.lines & kStrikeThrough) != 0;
    return style;
}

FormattedText parseContents(const MultilineText& text, const AcGiTextStyle& style) {
    return ContentsParser(text, style).parse();
}

} // namespace sheetwright::typeset

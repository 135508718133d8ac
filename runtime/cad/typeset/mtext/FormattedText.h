// The contents of a multiline text with its inline codes read: paragraphs of characters, each in its format.
#pragma once

#include "runtime/cad/graphics/AcGiTextStyle.h"
#include "runtime/cad/typeset/mtext/MultilineText.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sheetwright::typeset {

/// Where a character stands in a line that is taller than it.
enum class Rise : std::uint8_t { Bottom, Center, Top };

struct CharacterFormat {
    std::size_t font = 0; ///< an index into `FormattedText::fonts`
    double height = 1;
    double widthFactor = 1;
    double oblique = 0;
    double tracking = 1;
    std::optional<AcCmEntityColor> color;
    std::uint32_t lines = 0; ///< `TextLine`s
    Rise rise = Rise::Bottom;

    bool operator==(const CharacterFormat&) const = default;
};

enum class Alignment : std::uint8_t { Left, Center, Right, Justified, Distributed };

struct TabStop {
    enum class Kind : std::uint8_t { Left, Center, Right, Decimal };

    double position = 0;
    Kind kind = Kind::Left;
};

struct ParagraphFormat {
    double firstIndent = 0; ///< from the left indent
    double leftIndent = 0;
    double rightIndent = 0;
    double spaceBefore = 0;
    double spaceAfter = 0;
    std::optional<Alignment> alignment; ///< otherwise the attachment point decides
    std::optional<LineSpacing> spacing;
    std::vector<TabStop> tabStops;
};

/// Two texts, one above the other.
struct Stack {
    enum class Kind : std::uint8_t { Fraction, Tolerance, Diagonal };

    Kind kind = Kind::Fraction;
    std::u32string upper;
    std::u32string lower;
};

struct Token {
    enum class Kind : std::uint8_t { Character, Tab, Stack };

    Kind kind = Kind::Character;
    char32_t value = 0; ///< the character, or an index into `FormattedText::stacks`
    std::uint32_t format = 0;

    bool isSpace() const { return kind == Kind::Character && value == U' '; }
};

struct Paragraph {
    std::size_t begin = 0; ///< its tokens
    std::size_t end = 0;
    std::size_t format = 0;
    double finalHeight = 1; ///< the text height at its end, which is all that an empty one has
    bool startsColumn = false;
};

struct FormattedText {
    std::vector<AcGiTextStyle> fonts;
    std::vector<CharacterFormat> characterFormats;
    std::vector<ParagraphFormat> paragraphFormats;
    std::vector<Stack> stacks;
    std::vector<Token> tokens;
    std::vector<Paragraph> paragraphs;

    AcGiTextStyle styleOf(const CharacterFormat& format) const;
};

/// Never fails: what is no code is text.
FormattedText parseContents(const MultilineText& text, const AcGiTextStyle& style);

} // namespace sheetwright::typeset

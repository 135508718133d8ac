/*
 * Turns the tokens of a formatted text into lines with a horizontal place for each token. All
 * tokens are measured first, then runs that need shaping get new advances, then paragraphs are
 * broken, and alignment comes last because it needs the final column width. Placed tokens stand at
 * the same index as the tokens they come from. The lines point to the paragraphs of the formatted
 * text, which must therefore outlive the result.
 */
#include "runtime/cad/typeset/mtext/LineBreaker.h"

#include "runtime/cad/typeset/fonts/GlyphRow.h"
#include "runtime/cad/typeset/mtext/StackLayout.h"
#include "runtime/system/TextDirection.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sheetwright::typeset {

namespace {

constexpr double kDefaultTabStep = 4; // text heights

/// How far a line may overhang, as a part of the width. Boxes are often drawn tight around their text,
/// and with a font that merely stands in, a little overhang is better than another line.
constexpr double kOverhang = 0.002;
constexpr double kStandInOverhang = 0.1;

bool mayNotStartLine(char32_t character) {
    return std::u32string_view(U"、。，．：；？！）」』】》〉ー,.:;?!)").find(character) !=
           std::u32string_view::npos;
}

class LineBreaker {
public:
    LineBreaker(const MultilineText& text, const FormattedText& formatted, std::span<const Font* const> fonts)
        : text_(text), formatted_(formatted), tokens_(formatted.tokens), fonts_(fonts) {}

    BrokenText run(Alignment defaultAlignment) && {
        result_.tokens.reserve(tokens_.size());
        for (const Token& token : tokens_)
            result_.tokens.push_back(measure(token));
        shapeWords();
        for (const Paragraph& paragraph : formatted_.paragraphs)
            breakParagraph(paragraph);

        result_.columnWidth = text_.width;
        // Without a width nothing wraps, and the widest line, with its right indent, sets the
        // column that the others are aligned in.
        if (text_.width <= 0) {
            for (const Line& line : result_.lines)
                result_.columnWidth = std::max(result_.columnWidth, line.right + formatOf(line).rightIndent);
        }
        for (Line& line : result_.lines)
            align(line, formatOf(line).alignment.value_or(defaultAlignment));
        return std::move(result_);
    }

private:
    const ParagraphFormat& formatOf(const Line& line) const {
        return formatted_.paragraphFormats[line.paragraph->format];
    }

    PlacedToken measure(const Token& token) {
        const CharacterFormat& format = formatted_.characterFormats[token.format];
        const Font& font = *fonts_[format.font];
        hasStandIn_ |= font.source().isStandIn;
        if (token.kind == Token::Kind::Tab)
            return {.height = format.height};
        if (token.kind == Token::Kind::Stack) {
            const StackLayout stack(formatted_.stacks[token.value], format, font);
            return {.advance = stack.advance, .reach = stack.advance, .height = stack.height};
        }
        const Glyph& glyph = font.glyphOf(token.value);
        // Vertical text runs downwards, where the width factor does not apply. The reach below
        // leaves tracking out, so that the gap after a line's last character cannot push it over
        // the limit.
        const double scale = format.height * (font.isVertical() ? 1 : format.widthFactor);
        return {.advance = glyph.advance * scale * format.tracking,
                .reach = glyph.reach * scale,
                .height = format.height,
                .descent = font.isVertical() ? 0 : std::max(-glyph.ink.minPoint().y, 0.0) * format.height};
    }

    /// Characters side by side in one format take the lengths that their faces give them together.
    void shapeWords() {
        for (std::size_t first = 0; first < tokens_.size();) {
            std::size_t end = first;
            std::u32string characters;
            for (; end < tokens_.size() && tokens_[end].kind == Token::Kind::Character &&
                   tokens_[end].format == tokens_[first].format;
                 ++end)
                characters += tokens_[end].value;
            // The run ends at a tab, a stack or a change of format, so all of it has one font and
            // one scale.
            if (anyNeedsShaping(characters))
                shareOut(first, characters);
            // A tab or stack gives an empty run; the step of one keeps the loop moving.
            first = std::max(end, first + 1);
        }
    }

    void shareOut(std::size_t first, std::u32string_view characters) {
        const CharacterFormat& format = formatted_.characterFormats[tokens_[first].format];
        const Font& font = *fonts_[format.font];
        if (font.isVertical())
            return;
        const std::vector<double> advances = GlyphRow::shapedAdvances(font, characters);
        const double scale = format.height * format.widthFactor;
        // Needs no more advances than there are characters, as they are written to the tokens from
        // `first` on.
        for (std::size_t i = 0; i < advances.size(); ++i) {
            PlacedToken& placed = result_.tokens[first + i];
            placed.advance = advances[i] * scale * format.tracking;
            placed.reach = advances[i] * scale;
        }
    }

    void breakParagraph(const Paragraph& paragraph) {
        Line line{.begin = paragraph.begin, .paragraph = &paragraph};
        // Runs at least once, so that an empty paragraph still gets its line.
        do {
            if (!fill(line, hasStandIn_ ? kStandInOverhang : kOverhang))
                fill(line, kOverhang);
            // Kept before the trimming, so that the next line starts after the spaces at the
            // break. Spaces at the end of a paragraph stay.
            const std::size_t next = line.end;
            while (next != paragraph.end && line.end > line.begin && tokens_[line.end - 1].isSpace())
                --line.end;
            measureHeights(line);
            result_.lines.push_back(line);
            line = {.begin = next, .paragraph = &paragraph};
        } while (line.begin != paragraph.end);
    }

    /// Places as many tokens as fit. True when that is all the rest of the paragraph.
    bool fill(Line& line, double overhang) {
        const ParagraphFormat& format = formatOf(line);
        const double limit = text_.width > 0 ? text_.width * (1 + overhang) - format.rightIndent
                                             : std::numeric_limits<double>::infinity();
        double x = format.leftIndent + (line.startsParagraph() ? format.firstIndent : 0);
        std::optional<Line> upToLastBreak;

        line.right = x;

        for (line.end = line.begin; line.end != line.paragraph->end; ++line.end) {
            const Token& token = tokens_[line.end];
            PlacedToken& placed = result_.tokens[line.end];
            if (line.end != line.begin && mayBreakBefore(line.end))
                upToLastBreak = line;
            placed.x = x;
            if (token.kind == Token::Kind::Tab) {
                placed.advance = afterTab(line, x) - x;
            } else if (!token.isSpace()) {
                // A word that is too long for any line overhangs.
                if (x + placed.reach > limit && upToLastBreak) {
                    line = *upToLastBreak;
                    return false;
                }
                line.right = x + placed.reach;
            }
            x += placed.advance;
        }
        return true;
    }

    // Needs a token before the index. A break falls after the last of several spaces, never among
    // them. Beside an ideograph it may fall without a space, unless the next character is closing
    // punctuation.
    bool mayBreakBefore(std::size_t index) const {
        const Token& before = tokens_[index - 1];
        const Token& token = tokens_[index];
        if (token.isSpace())
            return false;
        if (before.isSpace() || before.kind == Token::Kind::Tab)
            return true;
        return token.kind == Token::Kind::Character &&
               (isIdeograph(before.value) || isIdeograph(token.value)) && !mayNotStartLine(token.value);
    }

    /// Where the text after the tab at the line's end starts.
    double afterTab(const Line& line, double x) const {
        const ParagraphFormat& format = formatOf(line);
        // A stop at x itself counts as passed, even after rounding, so a tab always moves on.
        const double passed = x + text_.height * 1e-6;
        const auto stop = std::ranges::upper_bound(format.tabStops, passed, {}, &TabStop::position);
        const bool hasStop = stop != format.tabStops.end();
        // The left indent acts as a stop for a hanging first line, unless a real stop comes
        // sooner.
        if (format.leftIndent > passed && (!hasStop || format.leftIndent < stop->position))
            return format.leftIndent;
        // Text too wide for its stop starts at x and does not run back over what is before it.
        if (hasStop)
            return std::max(x, stop->position - widthBeforeStop(line, stop->kind));
        const double step = kDefaultTabStep * text_.height;
        // With height 2.5 the step is 10, so a tab at 12 goes to 20.
        return (std::floor(passed / step) + 1) * step;
    }

    double widthBeforeStop(const Line& line, TabStop::Kind kind) const {
        if (kind == TabStop::Kind::Left)
            return 0;
        double width = 0;
        // While fill runs, line.end is the tab itself, so the text starts one after it. With 12
        // units up to the next tab, a right stop at 50 starts the text at 38 and a centred one at
        // 44.
        for (std::size_t index = line.end + 1; index != line.paragraph->end; ++index) {
            const Token& token = tokens_[index];
            const bool isSeparator =
                token.kind == Token::Kind::Character && (token.value == U'.' || token.value == U',');
            if (token.kind == Token::Kind::Tab || (kind == TabStop::Kind::Decimal && isSeparator))
                break;
            width += result_.tokens[index].advance;
        }
        return kind == TabStop::Kind::Center ? width / 2 : width;
    }

    void measureHeights(Line& line) const {
        // A line of nothing but trimmed spaces also comes here, and would otherwise have no
        // height.
        if (line.begin == line.end)
            line.height = line.textHeight = line.paragraph->finalHeight;
        for (std::size_t index = line.begin; index != line.end; ++index) {
            line.descent = std::max(line.descent, result_.tokens[index].descent);
            line.height = std::max(line.height, result_.tokens[index].height);
            // Taken from the format and not from the placed token, whose height may be that of a
            // whole stack.
            line.textHeight =
                std::max(line.textHeight, formatted_.characterFormats[tokens_[index].format].height);
        }
    }

    void align(Line& line, Alignment alignment) {
        // Negative for a line that overhangs; centred text then sticks out equally on both sides.
        const double room = result_.columnWidth - formatOf(line).rightIndent - line.right;
        if (alignment == Alignment::Center || alignment == Alignment::Right) {
            for (std::size_t index = line.begin; index != line.end; ++index)
                result_.tokens[index].x += alignment == Alignment::Center ? room / 2 : room;
        } else if (alignment == Alignment::Distributed ||
                   (alignment == Alignment::Justified && !line.endsParagraph())) {
            stretch(line, room, alignment == Alignment::Distributed);
        }
    }

    /// Shares the room out among the gaps after the line's last tab.
    void stretch(const Line& line, double room, bool betweenAllCharacters) {
        std::vector<std::size_t> gaps;
        for (std::size_t index = line.begin + 1; index < line.end; ++index) {
            if (tokens_[index - 1].kind == Token::Kind::Tab)
                gaps.clear();
            else if (betweenAllCharacters || mayBreakBefore(index))
                gaps.push_back(index);
        }
        if (gaps.empty() || room <= 0)
            return;
        std::size_t passed = 0;
        for (std::size_t index = gaps.front(); index != line.end; ++index) {
            PlacedToken& token = result_.tokens[index];
            token.detached = passed < gaps.size() && gaps[passed] == index;
            passed += token.detached ? 1 : 0;
            // The shift adds up from gap to gap: 6 units over three gaps move the parts by 2, 4
            // and 6, which brings the last one to the edge.
            token.x += room * double(passed) / double(gaps.size());
        }
    }

    const MultilineText& text_;
    const FormattedText& formatted_;
    const std::vector<Token>& tokens_;
    // Indexed by CharacterFormat::font, so it must run parallel to the fonts of the formatted
    // text.
    std::span<const Font* const> fonts_;
    bool hasStandIn_ = false;
    BrokenText result_;
};

} // namespace

BrokenText breakIntoLines(const MultilineText& text, const FormattedText& formatted,
                          std::span<const Font* const> fonts, Alignment defaultAlignment) {
    return LineBreaker(text, formatted, fonts).run(defaultAlignment);
}

} // namespace sheetwright::typeset

/*
 * Lays out a multiline text in its own plane and carries a stored one through a transform.
 * Constructing the Composer does the measuring: it parses the contents, breaks them into lines,
 * flows the lines into columns and finds the block's top left corner relative to the text's
 * location. Composing then walks the lines, gathers their tokens into glyph rows and stacks, and
 * adds the panels last, because these read the ink that the rows have left in the result. Places
 * are computed for lines running to the right; inPlane turns them for vertical text on their way
 * into the result.
 */
#include "runtime/cad/typeset/mtext/MultilineText.h"

#include "runtime/cad/typeset/TextStyles.h"
#include "runtime/cad/typeset/TypesetText.h"
#include "runtime/cad/typeset/fonts/FontLibrary.h"
#include "runtime/cad/typeset/mtext/ColumnFlow.h"
#include "runtime/cad/typeset/mtext/StackLayout.h"
#include "runtime/system/TextDirection.h"

#include <algorithm>
#include <cmath>

namespace sheetwright::typeset {

namespace {

/// A multiline text is never mirrored by its style, and runs downwards only in a shape font.
AcGiTextStyle baseStyleOf(const MultilineText& text) {
    AcGiTextStyle style = textStyleOrStandard(text.styleId);
    style.backward = style.upsideDown = false;
    if (text.flow != FlowDirection::ByStyle)
        style.vertical = text.flow == FlowDirection::TopToBottom;
    // Tested after the text's own flow has been applied, so a font without shapes cancels a
    // vertical flow whether the style or the text asked for it.
    if (style.vertical)
        style.vertical = fontOf(style).source().shapes != nullptr;
    return style;
}

/// Lines are laid out as if they ran to the right. Those of a vertical text are turned at the very end.
class Composer {
public:
    // The first parsed font decides the orientation of the whole text, so there has to be at least
    // one.
    explicit Composer(const MultilineText& text)
        : text_(text), formatted_(parseContents(text, baseStyleOf(text))),
          vertical_(formatted_.fonts.front().vertical) {
        for (const AcGiTextStyle& style : formatted_.fonts)
            fonts_.push_back(&fontOf(style));

        // The nine attachments form a grid of three by three, read row by row: MiddleRight is 6,
        // which gives column 2 and row 1. In a vertical text the lines run down the page, so there
        // the row says how they are aligned and the column where the block lies across them.
        const int column = (static_cast<int>(text.attachment) - 1) % 3;
        const int row = (static_cast<int>(text.attachment) - 1) / 3;
        const int alongLines = vertical_ ? row : column;
        const int acrossLines = vertical_ ? column : row;
        broken_ = breakIntoLines(text, formatted_, fonts_, static_cast<Alignment>(alongLines));
        // Has to follow the line breaking, and fills in the column and baseline by which addLine
        // places a line.
        columnHeights_ = flowIntoColumns(text, formatted_, broken_.lines);

        // Gutters lie between columns, so the last one is taken off: three columns of 50 with a
        // gutter of 5 are 3 * 55 - 5 = 160 wide.
        const double width = columnCount() * columnStep() - text.columns.gutter;
        // Attachment numbers 0, 1 and 2 move the corner by none, half or the whole of the block's
        // size. The tallest column counts as the block's height, so at least one height is needed.
        topLeft_ = {-width * alongLines / 2, std::ranges::max(columnHeights_) * acrossLines / 2};
    }

    // Moves the result out, so a composer can be used once.
    TypesetText compose() && {
        result_.normal = text_.normal;
        result_.direction = text_.direction;
        // The plane's y axis is the normal crossed with the direction, which makes the three axes
        // right-handed.
        result_.toWorld = AcGeMatrix3d::coordSystem(text_.location, text_.direction,
                                                    text_.normal.crossProduct(text_.direction), text_.normal);
        for (const Line& line : broken_.lines)
            addLine(line);
        // A text that draws no glyphs gets no panels, even if it has a backdrop.
        if (!result_.fragments.empty())
            addPanels();
        return std::move(result_);
    }

private:
    // Columns that were asked for but stayed empty still take up width. A count of 0 leaves the
    // number to the columns actually filled.
    int columnCount() const { return std::max(text_.columns.count, static_cast<int>(columnHeights_.size())); }
    double columnStep() const { return broken_.columnWidth + text_.columns.gutter; }

    // With three columns from right to left, column 0 stands at place 2 and column 2 at place 0.
    AcGePoint2d topLeftOf(int column) const {
        const int place = text_.columns.rightToLeft ? columnCount() - 1 - column : column;
        return topLeft_ + AcGeVector2d(place * columnStep(), 0);
    }

    // Turns along-the-line into downwards and next-line into rightwards: (3, -10) becomes (10,
    // -3).
    AcGePoint2d inPlane(const AcGePoint2d& point) const {
        return vertical_ ? AcGePoint2d(-point.y, -point.x) : point;
    }

    void addLine(const Line& line) {
        const AcGePoint2d origin = topLeftOf(line.column) + AcGeVector2d(0, line.baseline);
        if (!vertical_ && readsFromTheRight(line)) {
            addInReadingOrder(line, origin);
            result_.baselines.push_back(origin.y);
            return;
        }
        for (std::size_t index = line.begin; index != line.end;) {
            const Token& token = formatted_.tokens[index];
            const PlacedToken& placed = broken_.tokens[index];
            const CharacterFormat& format = formatted_.characterFormats[token.format];
            // The rise counts halves of the room above the token: with a value of 1, a token of
            // height 2 in a line of height 3 is lifted by 0.5.
            const double rise = (line.height - placed.height) * static_cast<int>(format.rise) / 2;
            const AcGePoint2d start = origin + AcGeVector2d(placed.x, rise);

            if (token.kind == Token::Kind::Character) {
                const std::u32string characters = charactersFrom(index, line.end);
                addRow(GlyphRow(*fonts_[format.font], characters, format.tracking), format, start);
                // A character token holds one UTF-32 character, so the length of the string is
                // also the number of tokens used up. It is at least 1, which keeps the loop
                // moving.
                index += characters.size();
                continue;
            }
            if (token.kind == Token::Kind::Stack)
                addStack(formatted_.stacks[token.value], format, start);
            ++index;
        }
        result_.baselines.push_back(origin.y);
    }

    bool readsFromTheRight(const Line& line) const {
        for (std::size_t index = line.begin; index != line.end; ++index)
            if (formatted_.tokens[index].kind == Token::Kind::Character &&
                isRightToLeft(formatted_.tokens[index].value))
                return true;
        return false;
    }

    /// A line that holds characters written from right to left is ordered as a whole: its runs of one
    /// direction stand as the bidirectional algorithm orders them, and each is cut where the format changes.
    /// The pieces follow one another from the line's start, so tabs and stretching do not move them apart.
    void addInReadingOrder(const Line& line, const AcGePoint2d& origin) {
        // Gets one character for every token, whatever its kind, so that an offset in a run plus
        // the line's begin is a token's index. The object replacement character stands in for
        // stacks and other tokens and is neutral to the ordering.
        std::u32string characters;
        for (std::size_t index = line.begin; index != line.end; ++index) {
            const Token& token = formatted_.tokens[index];
            characters += token.kind == Token::Kind::Character ? token.value
                          : token.kind == Token::Kind::Tab     ? U'\t'
                                                               : U'\uFFFC';
        }
        double x = broken_.tokens[line.begin].x;
        for (const DirectionalRun& run : visualRuns(characters)) {
            std::vector<std::pair<std::size_t, std::size_t>> pieces;
            for (std::size_t first = line.begin + run.begin; first != line.begin + run.end;) {
                std::size_t end = first + 1;
                const Token& token = formatted_.tokens[first];
                // A token that is no character fails the first test and remains a piece of its
                // own.
                while (token.kind == Token::Kind::Character && end != line.begin + run.end &&
                       formatted_.tokens[end].kind == Token::Kind::Character &&
                       formatted_.tokens[end].format == token.format)
                    ++end;
                pieces.emplace_back(first, end);
                first = end;
            }
            // The piece stored first stands rightmost in such a run, while pieces are placed from
            // the left. The characters within a piece keep their stored order.
            if (run.rightToLeft)
                std::ranges::reverse(pieces);
            for (const auto& [first, end] : pieces)
                x = addPiece(line, origin, first, end, x);
        }
    }

    /// Gives where the next piece starts.
    double addPiece(const Line& line, const AcGePoint2d& origin, std::size_t first, std::size_t end,
                    double x) {
        const Token& token = formatted_.tokens[first];
        const PlacedToken& placed = broken_.tokens[first];
        const CharacterFormat& format = formatted_.characterFormats[token.format];
        const double rise = (line.height - placed.height) * static_cast<int>(format.rise) / 2;
        const AcGePoint2d start = origin + AcGeVector2d(x, rise);
        if (token.kind == Token::Kind::Character) {
            std::u32string characters;
            for (std::size_t index = first; index != end; ++index)
                characters += formatted_.tokens[index].value;
            addRow(GlyphRow(*fonts_[format.font], characters, format.tracking), format, start);
        } else if (token.kind == Token::Kind::Stack) {
            addStack(formatted_.stacks[token.value], format, start);
        }
        // Tabs and other tokens that draw nothing still move the next piece on by their advance.
        for (std::size_t index = first; index != end; ++index)
            x += broken_.tokens[index].advance;
        return x;
    }

    /// Those that follow one another without a gap or a change of format.
    std::u32string charactersFrom(std::size_t first, std::size_t end) const {
        std::u32string characters(1, formatted_.tokens[first].value);
        // The first token may itself be detached, since its place is where the row starts; a later
        // one ends the row, as its gap would be lost inside it.
        for (std::size_t index = first + 1; index != end && !broken_.tokens[index].detached; ++index) {
            const Token& token = formatted_.tokens[index];
            if (token.kind != Token::Kind::Character || token.format != formatted_.tokens[first].format)
                break;
            characters += token.value;
        }
        return characters;
    }

    // The shift is made before the turn. For a baseline at -10 and a height of 4, y becomes -8,
    // which inPlane makes the x of 8 on which the characters are centred.
    void addRow(const GlyphRow& row, const CharacterFormat& format, AcGePoint2d start) {
        if (vertical_)
            start.y += format.height / 2; // characters hang from their middle
        row.appendFragments(result_, formatted_.styleOf(format), inPlane(start), format.color);
    }

    void addStack(const Stack& stack, const CharacterFormat& format, const AcGePoint2d& corner) {
        const StackLayout layout(stack, format, *fonts_[format.font]);
        // The rows are drawn without the format's lines, but keep its colour, which the stack's
        // own rule takes too.
        CharacterFormat plain = format;
        plain.lines = 0;
        addRow(layout.upper, plain, corner + layout.upperStart);
        addRow(layout.lower, plain, corner + layout.lowerStart);
        if (layout.rule)
            result_.rules.push_back(
                {inPlane(corner + layout.rule->first), inPlane(corner + layout.rule->second), format.color});
    }

    void addPanels() {
        result_.panelFill = text_.backdrop.fill;
        result_.panelsFramed = text_.backdrop.framed;
        // At a scale of 1.5 and a text height of 10 the margin is 5. Scales below 1 count as 1, so
        // a panel never shrinks.
        const double margin = std::max(text_.backdrop.scale - 1, 0.0) * text_.height;
        for (int column = 0; column < std::ssize(columnHeights_); ++column) {
            AcDbExtents2d panel;
            panel.addPoint(inPlane(topLeftOf(column)));
            panel.addPoint(
                inPlane(topLeftOf(column) + AcGeVector2d(broken_.columnWidth, -columnHeights_[column])));
            // The ink is that of the whole text, so it can widen the panel of a single column,
            // where a line may stick out, but would make the panels of several columns overlap.
            if (columnHeights_.size() == 1)
                panel.addExt(result_.ink);
            result_.panels.push_back(panel.grownBy(margin));
        }
    }

    // Held by reference, so the text must outlive the composer. The members are initialised in the
    // order they stand here, and vertical_ reads formatted_.
    const MultilineText& text_;
    const FormattedText formatted_;
    const bool vertical_;
    std::vector<const Font*> fonts_;
    BrokenText broken_;
    std::vector<double> columnHeights_;
    AcGePoint2d topLeft_;
    TypesetText result_;
};

} // namespace

// Expects the direction and the normal to be perpendicular unit vectors, and leaves them so. The
// cross product drops whatever part of the transformed upward axis lies along the line, which is
// how a slant is ignored: if the direction becomes (2, 0, 0) and the upward axis (1, 3, 0), the
// width scale is 2 and the height scale 6 / 2 = 3.
bool MultilineText::transformBy(const AcGeMatrix3d& transform) {
    const AcGeVector3d along = transform * direction;
    const AcGeVector3d across = along.crossProduct(transform * normal.crossProduct(direction));
    const double widthScale = along.length();
    const double heightScale = across.length() / widthScale;
    // Written as a negation so that it also catches the NaN of a direction that collapses to zero
    // length.
    if (!(heightScale > 0) || !std::isfinite(heightScale))
        return false;

    location = transform * location;
    direction = along.normal();
    // A mirroring transform turns the normal round instead of mirroring the characters.
    normal = across.normal();
    width *= widthScale;
    columns.gutter *= widthScale;
    height *= heightScale;
    codeScale *= heightScale;
    // A height of 0, which means no limit, stays 0.
    for (double& columnHeight : columns.heights)
        columnHeight *= heightScale;
    return true;
}

TypesetText layOut(const MultilineText& text) {
    return Composer(text).compose();
}

} // namespace sheetwright::typeset

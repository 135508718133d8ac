/*
 * Walks down the lines once, setting each baseline from the line above it, and starts a new column
 * at a column code or when the column is full. A null `above` means that the next line opens a
 * column. The last entry of heights belongs to the column being filled.
 */
#include "runtime/cad/typeset/mtext/ColumnFlow.h"

#include "runtime/system/Limits.h"

#include <algorithm>

namespace sheetwright::typeset {

namespace {

/// Each line keeps a third of its text height free above and below it.
constexpr double kLeading = 1.0 / 3;

double distanceBetween(const Line& above, const Line& line, const MultilineText& text,
                       const FormattedText& formatted) {
    const ParagraphFormat& format = formatted.paragraphFormats[line.paragraph->format];
    const LineSpacing spacing = format.spacing.value_or(text.spacing);
    // With two lines of height 3 both ways give 5: exact spacing from the text's own height, the
    // other from what the lines hold, so that a tall stack pushes its line down.
    const double single = spacing.exact ? (1 + 2 * kLeading) * text.height
                                        : kLeading * (above.textHeight + line.textHeight) + line.height;
    const double betweenParagraphs =
        line.startsParagraph()
            ? formatted.paragraphFormats[above.paragraph->format].spaceAfter + format.spaceBefore
            : 0;
    return single * spacing.factor + betweenParagraphs;
}

} // namespace

std::vector<double> flowIntoColumns(const MultilineText& text, const FormattedText& formatted,
                                    std::span<Line> lines) {
    const auto mostColumns =
        static_cast<std::size_t>(text.columns.count > 0 ? text.columns.count : limits::kMaxMTextColumns);
    std::vector<double> heights;
    const Line* above = nullptr;
    for (Line& line : lines) {
        if (above) {
            line.baseline = above->baseline - distanceBetween(*above, line, text, formatted);
            // A limit of 0 means that the column never fills.
            const double limit =
                text.columns.breakOnlyAtCodes ? 0 : text.columns.heightOf(heights.size() - 1);
            // The small tolerance keeps rounding from pushing out a line that just fits.
            const bool isFull = limit > 0 && -line.baseline > limit * (1 + 1e-6);
            if ((isFull || (line.startsParagraph() && line.paragraph->startsColumn)) &&
                heights.size() < mostColumns)
                above = nullptr;
        }
        if (!above) {
            heights.push_back(0);
            line.baseline = -line.height;
        }
        line.column = static_cast<int>(heights.size() - 1);
        const double descent = text.spacing.exact ? kLeading * text.height : line.descent;
        heights.back() = std::max(heights.back(), descent - line.baseline);
        above = &line;
    }
    // Where there are several columns, one with little text still takes up its nominal height.
    if (heights.size() > 1) {
        for (std::size_t column = 0; column < heights.size(); ++column)
            heights[column] = std::max(heights[column], text.columns.heightOf(column));
    }
    return heights;
}

} // namespace sheetwright::typeset

// Measures the tokens of a multiline text, breaks its paragraphs into lines and places each token along
// its line.
#pragma once

#include "runtime/cad/typeset/mtext/FormattedText.h"

#include <span>
#include <vector>

namespace sheetwright::typeset {

class Font;

struct PlacedToken {
    double x = 0; ///< from the column's left edge
    double advance = 0;
    double reach = 0; ///< how much of the advance counts at the end of a line
    double height = 0;
    double descent = 0;    ///< of its ink
    bool detached = false; ///< the line was stretched before it
};

struct Line {
    std::size_t begin = 0; ///< its tokens, without the spaces at which it was wrapped
    std::size_t end = 0;
    const Paragraph* paragraph = nullptr;
    double right = 0;      ///< where its last visible token ends
    double height = 0;     ///< of its tallest token
    double textHeight = 0; ///< the same, without the stacks
    double descent = 0;

    // Set when the lines are put into columns.
    int column = 0;
    double baseline = 0;

    bool startsParagraph() const { return begin == paragraph->begin; }
    bool endsParagraph() const { return end == paragraph->end; }
};

struct BrokenText {
    std::vector<PlacedToken> tokens;
    std::vector<Line> lines;
    double columnWidth = 0;
};

/// `fonts` are those of `formatted.fonts`.
BrokenText breakIntoLines(const MultilineText& text, const FormattedText& formatted,
                          std::span<const Font* const> fonts, Alignment defaultAlignment);

} // namespace sheetwright::typeset

// Puts the lines of a multiline text one below the other, column by column.
#pragma once

#include "runtime/cad/typeset/mtext/LineBreaker.h"

namespace sheetwright::typeset {

/// Sets each line's column and its baseline, which is negative: the top of every column is at 0.
/// Gives the height of each column, which takes in the descenders of its last line.
std::vector<double> flowIntoColumns(const MultilineText& text, const FormattedText& formatted,
                                    std::span<Line> lines);

} // namespace sheetwright::typeset

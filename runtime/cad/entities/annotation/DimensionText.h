// The text of a dimension: its measurement, written as its style asks.
#pragma once

#include <string>

namespace sheetwright {

struct AcDbDimVariables;

/// Contents for a multiline text. `symbol` goes before the number, unless the style has a prefix of its own.
std::u16string lengthText(double length, const AcDbDimVariables& style, std::u16string_view symbol = {});
std::u16string angleText(double radians, const AcDbDimVariables& style);

/// The measurement in place of "<>" in what the user typed. Nothing typed is the measurement; a space is no
/// text.
std::u16string withUserText(std::u16string_view typed, std::u16string_view measurement);

} // namespace sheetwright

// Reads back where a page has ink along the x axis, whether the viewer dashes it or the pieces are drawn.
#pragma once

#include "tests/support/Pdf.h"

#include <string>

namespace sheetwright::test {

/// The inked stretches in model units, to two decimals, as in "0-1.5 2.5-4.5"; a dot is one number. Whatever
/// is on the page must be straight and run from left to right.
std::string dashesAlongX(const Page& page);

} // namespace sheetwright::test

// The end-to-end harness: build a drawing, run the real program on it, read the PDF back.
//
//     const Pdf pdf = convert(Drawing{}.add(circle({0, 0}, 50)));
//     EXPECT_TRUE(pdf.page(0).hasInkAt(model(50, 0)));
#pragma once

#include "tests/support/Drawing.h"
#include "tests/support/Pdf.h"
#include "tests/support/Process.h"

namespace sheetwright::test {

/// Runs `sheetwright convert` with the options. Throws, with the program's messages, when it fails.
Pdf convertFile(const std::string& drawing, const Arguments& options = {});
Pdf convert(const Drawing& drawing, const Arguments& options = {});

} // namespace sheetwright::test

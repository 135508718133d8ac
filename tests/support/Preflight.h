// Asks an independent validator whether a file is PDF/A-1b.
#pragma once

#include <gtest/gtest.h>

namespace sheetwright::test {

class Pdf;

/// A failure carries the validator's report.
testing::AssertionResult isValidPdfA(const Pdf& pdf);

} // namespace sheetwright::test

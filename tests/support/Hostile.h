// Parts of drawings that ask for far more work than their size suggests.
#pragma once

#include "tests/support/Drawing.h"

namespace sheetwright::test {

/// With distinct scales, no form can be placed twice.
enum class Scales { Equal, Distinct };

/// Blocks nested ten deep, ten times each, around the entities.
Drawing tenfoldNest(const Entities& innermost, Scales scales = Scales::Equal);

/// Level lines at that spacing.
Entity patternHatch(const Vertices& loop, double spacing, const std::vector<double>& dashes = {});

} // namespace sheetwright::test

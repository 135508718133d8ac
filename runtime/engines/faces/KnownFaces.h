// What drawings take for granted about the fonts of the machines they were made on.
#pragma once

#include "runtime/engines/faces/Face.h"

#include <optional>
#include <span>
#include <string_view>

namespace sheetwright::faces {

/// The families whose glyphs are as wide as this one's, itself among them; empty when there are none.
std::span<const std::u16string_view> familiesWithMetricsOf(std::u16string_view family);

/// In ems, of the family itself, where the faces that stand in for it are known to differ.
std::optional<double> capHeightOf(std::u16string_view family);

std::optional<FaceName> faceOfWidespreadFile(std::u16string_view fileName);

} // namespace sheetwright::faces

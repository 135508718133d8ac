// A drawing read from standard input, as in `sheetwright convert - < plan.dxf`.
#pragma once

#include <memory>
#include <string_view>

namespace sheetwright {

class AcDbDatabase;

/// What names standard input as the drawing, and standard output as the PDF.
constexpr std::string_view kStandardStream = "-";

/// How messages name the drawing.
constexpr std::string_view kStandardInputName = "standard input";

/// The drawing, in DXF, text or binary. It has no name and no folder of its own: it is copied into the
/// private temporary folder under the name "standard input.dxf", and taken to lie in the current folder,
/// where what it refers to, such as its fonts, images and linked files, is sought. Throws `FileError`, and a
/// std::runtime_error that names standard input.
std::unique_ptr<AcDbDatabase> readStandardInput();

} // namespace sheetwright

// Paths outside the module: the converter's folder, beside which its sibling libraries and resources
// lie, and temporary PDF files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sheetwright {

/// Without a final separator; nothing when the converter is not installed. Kept once it has been found.
std::optional<std::u16string> GetConverterInstallPath();

/// The converter's folder followed by `relativePath`, which starts with a separator.
std::u16string InConverterFolder(std::u16string_view relativePath);

/// Makes an empty temporary file, which the caller deletes. Throws `FileError`.
std::u16string MakeTempPdfName();

} // namespace sheetwright

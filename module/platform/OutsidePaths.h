// Paths outside the module: the converter's folder, beside which its sibling libraries and resources
// lie, and temporary PDF files.
#pragma once

#include "runtime/system/files/TempFolder.h"

#include <optional>
#include <string>
#include <string_view>

namespace sheetwright {

/// Without a final separator; nothing when the converter is not installed. Kept once it has been found.
std::optional<std::u16string> GetConverterInstallPath();

/// The converter's folder followed by `relativePath`, which starts with a separator.
std::u16string InConverterFolder(std::u16string_view relativePath);

/// An empty temporary file for a PDF that is made on the way to another place, removed with its holder.
/// Throws `FileError`.
TempFile MakeTempPdfName();

} // namespace sheetwright

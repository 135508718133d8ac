// The one PDF into which a batch can gather its outputs: a collection behind a cover sheet, made when the
// first output arrives. Library errors are raised in the caller's frame.
#pragma once

#include "module/conversion/ConversionResult.h"
#include "module/conversion/batch/AttachmentHandle.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace sheetwright {

class PdfInteractor;
struct SharedTempPath;

/// Embeds the file `pdf` under the name of `targetPath`. Nothing when the combined document cannot take
/// files.
std::optional<AttachmentHandle> EmbedFileAttachment(SharedTempPath& combined, std::u16string_view pdf,
                                                    std::u16string_view targetPath);

/// Embeds a drawing's finished PDF and tells the link table. Failing that it becomes a file of its own at
/// `targetPath`, or `FileError` is thrown.
void AddToCombinedDocument(std::u16string_view pdf, std::u16string_view drawingPath,
                           std::u16string_view targetPath);

/// Sorts the embedded files in the order of their drawings in `drawingPaths`, those of one drawing in the
/// order in which they came, and opens the collection on the first.
void OrderCombinedDocument(SharedTempPath& combined, std::span<const std::u16string> drawingPaths);

/// What a conversion does in place of saving its document to the output path.
ConversionResult SaveIntoCombinedDocument(folium::Document* document, const PdfInteractor& conversion);

} // namespace sheetwright

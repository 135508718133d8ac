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

class LinkTable;
class PdfInteractor;
struct SharedTempPath;

/// Set in a process that converts ahead of its turn, whose combined document is a copy that goes with it.
/// There a PDF is kept, for the batch to embed in turn, and only its name is taken, so that the other
/// outputs of the drawing and their links see what they would see in turn.
inline bool EmbeddingDeferred = false;

/// Embeds a drawing's finished PDF and tells the link table and the batch's journal. Failing that it becomes
/// a file of its own at `targetPath`, or `FileError` is thrown.
void AddToCombinedDocument(LinkTable& table, std::u16string_view pdf, std::u16string_view drawingPath,
                           std::u16string_view targetPath);

/// Sorts the embedded files in the order of their drawings in `drawingPaths`, those of one drawing in the
/// order in which they came, and opens the collection on the first.
void OrderCombinedDocument(SharedTempPath& combined, std::span<const std::u16string> drawingPaths);

/// What a conversion does in place of saving its document to the output path.
ConversionResult SaveIntoCombinedDocument(folium::Document* document, const PdfInteractor& conversion);

} // namespace sheetwright

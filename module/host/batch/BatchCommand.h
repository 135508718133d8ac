// The commands that convert many drawings in one run.
#pragma once

namespace sheetwright {

/// Asks for the files, converts each in turn, and then joins the links between them. A file that fails is
/// logged and fails the command, but stops no other. After a cancel, what is finished is kept.
void PdfBatchCommand();

/// Sent by the batch to each drawing that it opens. Does nothing outside a batch.
void PdfBatchInternalCommand();

} // namespace sheetwright

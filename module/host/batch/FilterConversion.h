// Converts a file of a batch that the host does not open, a DWF file, with the filter library.
#pragma once

namespace sheetwright {

/// Makes one PDF of the batch's current file, or one for each layout, and logs the outcome. False unless
/// every PDF was made.
bool RunFilterBatchConversion();

} // namespace sheetwright

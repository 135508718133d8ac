// How a conversion, or one of its steps, ended. The numbers reach the job record.
#pragma once

namespace sheetwright {

enum class ConversionResult {
    Success = 0,
    NeedsSavedDrawing = 1,
    NothingChosen = -1, ///< the dialog was cancelled, or no layout is left
    LibraryError = -1000,
    LibraryNotStarted = -1001,
    NoOutputPath = -1002,
    Cancelled = -1007,
};

} // namespace sheetwright

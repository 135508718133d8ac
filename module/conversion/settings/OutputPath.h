// Where a PDF goes: a name made from the drawing's, which the user-interface server may confirm or change.
#pragma once

#include <string>
#include <string_view>

namespace sheetwright {

struct OutputPathRequest {
    enum class Confirmation { ByUser, InBatchWindow, None };

    std::u16string_view drawingFileName;
    /// The drawing's own when empty.
    std::u16string_view folder;
    /// Goes before ".pdf". It may be any text: what a file name cannot hold is replaced.
    std::u16string_view suffix;
    /// First look for a path that a caller has left under the printer's job-control key.
    bool useJobControl = false;
    Confirmation confirmation = Confirmation::ByUser;
};

/// Empty when no path was chosen.
std::u16string GetOutputPdfPath(const OutputPathRequest& request);

} // namespace sheetwright

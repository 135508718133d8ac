// Links between the drawings of a batch. One to a drawing that is converted already goes straight to its
// page. Any other opens the drawing itself and is noted in its page's piece information; when the batch ends,
// those files are opened again and the links get their pages.
#pragma once

#include "module/conversion/batch/AttachmentHandle.h"
#include "runtime/folium/api/Handles.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sheetwright {

class LinkTable;

/// The action for a link on a page of the running conversion, whose `target` is a resolved path. False when
/// the PDF standard allows none.
folium::Action ConvertHyperlink(LinkTable& table, folium::Page* page, folium::Annotation annotation,
                                std::u16string_view target, std::u16string_view subLocation);

struct RelinkFailure {
    std::u16string pdfPath;
    std::string reason;
};

/// A file that fails stays as it was, and the others are still done.
[[nodiscard]] std::vector<RelinkFailure> RelinkBatchOutputs(const LinkTable& table);

/// Gives one of the files that wait for links their pages, once the table is complete, with the warnings
/// about it. Why it failed, or nothing.
std::optional<std::string> RelinkBatchOutput(const LinkTable& table, std::u16string_view pdfPath,
                                             const std::optional<AttachmentHandle>& attachment);

} // namespace sheetwright

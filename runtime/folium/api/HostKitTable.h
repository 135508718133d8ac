// Helpers for the files that a document carries.
#pragma once

#include "runtime/folium/api/Handles.h"

#include <string_view>

namespace sheetwright::folium {

struct HostKitTable {
    /// The entry of the "EmbeddedFiles" name tree; false when there is none.
    FileSpec (*attachmentByKey)(Document* doc, std::string_view key);
    /// For a file from `newEmbeddedFile`: a path at which it can be opened and saved again, while `doc` is
    /// open.
    FilePath (*attachmentPath)(Document* doc, FileSpec file);
    /// The embedded file that a viewer shows first.
    void (*setInitialDocument)(Collection collection, std::string_view key);
};

} // namespace sheetwright::folium

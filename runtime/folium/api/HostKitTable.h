// Helpers for the files that a document carries.
#pragma once

#include "runtime/folium/api/Handles.h"

#include <string_view>

namespace sheetwright::folium {

struct HostKitTable {
    /// The entry of the "EmbeddedFiles" name tree; false when there is none.
    FileSpec (*attachmentByKey)(Document* doc, std::string_view key);
};

} // namespace sheetwright::folium

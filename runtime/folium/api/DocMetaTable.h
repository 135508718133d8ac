// A document's XMP metadata, as UTF-8. A document has none until something is set; from then on every save
// keeps it in step with the document information.
#pragma once

#include "runtime/folium/api/Handles.h"

#include <string>
#include <string_view>

namespace sheetwright::folium {

struct XmpSchema {
    std::string_view namespaceName;
    std::string_view prefix;
};

struct DocMetaTable {
    void (*setProperty)(Document* doc, const XmpSchema& schema, std::string_view property,
                        std::string_view value);
    std::string (*docMetadata)(Document* doc);
    /// Raises an error, and changes nothing, unless the text is well-formed XMP.
    void (*setDocMetadata)(Document* doc, std::string_view metadata);
};

} // namespace sheetwright::folium

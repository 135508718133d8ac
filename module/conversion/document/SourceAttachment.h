// Embeds files in the document, above all the drawing that it was made from.
#pragma once

#include "runtime/folium/api/Handles.h"

#include <string_view>

namespace sheetwright {

/// A drawing that cannot be read is raised in the caller's library frame.
void AttachSourceDrawing(folium::Document* document);

/// Enters the file into the "EmbeddedFiles" tree under `name`, which also stands in for an empty description.
/// An empty MIME type is left out.
void AttachFile(folium::Document* document, std::u16string_view path, std::u16string_view name,
                std::string_view mimeType, std::u16string_view description);

} // namespace sheetwright

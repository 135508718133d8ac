// Makes a document say that it is PDF/A-1 or PDF/E-1: the identification in its metadata, and an output
// intent.
#pragma once

#include "runtime/folium/api/Handles.h"

namespace sheetwright {

/// Does nothing when the conversion follows no standard. A failure is raised in the caller's library frame.
void WriteConformanceMetadata(folium::Document* document);

} // namespace sheetwright

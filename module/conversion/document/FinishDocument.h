// What belongs to the document as a whole and is added after its last page: bookmarks, information, the
// attached drawing, links between pages, security and the viewer's first view.
#pragma once

#include "runtime/folium/api/Handles.h"

namespace sheetwright {

class PDFCreator;

/// A failure, that of the security included, is raised in the caller's library frame.
void FinishDocument(PDFCreator& creator, folium::Document* document);

} // namespace sheetwright

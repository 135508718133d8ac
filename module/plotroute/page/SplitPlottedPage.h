// Gives a plotted page its layers back. Each view's content lies between a start and an end marker, and
// within that run every layer marker begins the next layer of the view's list.
#pragma once

#include "runtime/folium/api/ContentObject.h"

namespace sheetwright {

struct PlottedLayoutRecord;

/// Wraps each layer's elements in its optional content, and moves the
/// record's `paperToContent` to where the markers are. A page that cannot be split keeps all its ink, with a
/// warning. Either way the markers go.
void SplitPlottedPage(folium::Content* content, PlottedLayoutRecord& record);

} // namespace sheetwright

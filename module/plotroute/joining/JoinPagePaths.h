// A printer gets every fill as many small pieces, whose seams show on a screen. This makes one path of them
// again.
#pragma once

#include "runtime/folium/api/ContentObject.h"

namespace sheetwright {

/// Joins only what follows directly in the same colour, opacity and clip, and nothing across the bounds of a
/// container. Paths that stroke or hold a curve are left alone.
void JoinPagePaths(folium::Content* content);

} // namespace sheetwright

// A printer gets every curve as many short lines. This puts curves back in their place.
#pragma once

#include "runtime/folium/api/ContentObject.h"

namespace sheetwright {

/// Changes only paths that become shorter, inside containers too.
void FitPagePaths(folium::Content* content);

} // namespace sheetwright

// A page's editable content: taken, filled, written back and given back.
#pragma once

#include "runtime/folium/api/ContentObject.h"
#include "runtime/folium/api/Handles.h"

namespace sheetwright::folium {

struct PageBodyTable {
    /// Reads what the page holds into elements, and gives the same content until every acquisition is
    /// released.
    Ref<Content> (*acquireContent)(Page* page);
    /// Writes the content, and every form that it places, into the document, compressed.
    void (*setContent)(Page* page);
    /// Writes the elements so far and takes them out of the content, so that a page of any size needs little
    /// memory. They can no longer be changed, and the next `setContent` puts the rest behind them.
    void (*flushContent)(Page* page);
    void (*releaseContent)(Page* page);
};

} // namespace sheetwright::folium

// A document's structure tree: reading it and building it.
#pragma once

#include "runtime/folium/api/Handles.h"

namespace sheetwright::folium {

struct TagScanTable {
    /// False when the document has no structure tree.
    StructNode (*getStructRoot)(Document* doc);
};

struct TagCraftTable {
    StructNode (*createStructRoot)(Document* doc);
    StructNode (*createElement)(Document* doc);
    void (*setElementType)(StructNode element, Atom type);
    void (*insertKid)(StructNode parent, StructNode kid, int position);
};

} // namespace sheetwright::folium

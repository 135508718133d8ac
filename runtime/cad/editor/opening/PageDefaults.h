// The host has no screen and nobody to set pages up, so it does both itself when it opens a drawing.
#pragma once

namespace sheetwright {

class AcDbDatabase;

/// Zooms model space to its extents, and gives a page to each layout that nobody has set up, or whose set-up
/// plainly misses its content.
void setUpPages(AcDbDatabase& database);

} // namespace sheetwright

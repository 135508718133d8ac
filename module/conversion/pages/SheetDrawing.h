// Draws a layout into the page that the world geometry has open. A page is made of passes: one over the
// layout's own block, and one over the model for each viewport on a sheet.
#pragma once

namespace sheetwright {

class PDFCreator;
struct LayoutPageSetup;

/// False when the user cancelled, which leaves the page incomplete.
bool DrawSheet(PDFCreator& creator, const LayoutPageSetup& setup);

} // namespace sheetwright

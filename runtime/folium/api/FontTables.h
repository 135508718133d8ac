// The font operations: those that belong to PageCraft and PageScan, and the two tables that find system
// fonts.
#pragma once

namespace sheetwright::folium {

struct PageCraftFontOperations {};

struct PageScanFontOperations {};

struct HostFontsTable {};

struct PageCraftPrivateTable {};

} // namespace sheetwright::folium

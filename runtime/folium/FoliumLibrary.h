// The PDF library as the loader knows it. Callers reach it only through its exports and the tables in api/.
//
// To add an operation: declare it in its table in api/, write it in the file of its topic, and enter it in
// that file's add...Operations function.
#pragma once

namespace sheetwright::folium {

/// Enters the library among the built-in ones.
void registerFoliumLibrary();

} // namespace sheetwright::folium

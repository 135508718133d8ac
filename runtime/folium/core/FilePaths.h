// Files and their names.
#pragma once

#include "runtime/folium/api/Handles.h"

#include <string>

namespace sheetwright::folium {

/// The path in the form of a file specification, in which the drive or the server is the first component.
std::u16string pathToText(const FilePath& path, const FilePath* base);

} // namespace sheetwright::folium

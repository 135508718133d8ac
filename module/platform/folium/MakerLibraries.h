// The companion libraries of the PDF library: colour, graphics, components and their utilities, fonts, JPEG
// 2000 and rendering. They are loaded, started, stopped and unloaded together.
#pragma once

#include "runtime/engines/api/Exports.h"
#include "runtime/folium/api/FoliumCoreTable.h"

#include <string_view>

namespace sheetwright {

/// False, with nothing left loaded, when a library or a required entry point is missing.
bool LoadMakerLibraries(std::u16string_view installFolder);

/// Starts the libraries, or joins them where they run already. Gives the context of the component library;
/// null after a failure, which has stopped again whatever it started.
BrikGetProcFn InitializeMakerLibraries(const folium::FoliumInitData& initData);

/// Stops what was started, in reverse order, and each library only once.
void TerminateMakerLibraries();
void UnloadMakerLibraries();

} // namespace sheetwright

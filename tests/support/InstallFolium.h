// Puts the PDF library and its companions where a session looks for them.
#pragma once

#include "runtime/engines/EngineLibraries.h"
#include "runtime/folium/FoliumLibrary.h"
#include "runtime/system/Registry.h"
#include "runtime/system/RegistryKeys.h"

namespace sheetwright::test {

inline void installFolium() {
    engines::registerLibraries();
    folium::registerFoliumLibrary();
    registry().setText(RegistryRoot::LocalMachine, kConverterInstallKey, u"", u"/converter");
}

} // namespace sheetwright::test

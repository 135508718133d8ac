// The running host. While one of these lives there is an editor with its commands, an untitled drawing, and
// the automation objects; modules can be loaded and drawings opened.
//
//     Host host;
//     acrxDynamicLinker().loadModule(u"Sheetwright.ARX");
//     acDocManagerPtr()->openDocument(path).sendCommand(u"PDF ");
#pragma once

#include <string_view>

namespace sheetwright {

/// The name under which the loader finds the host's own exports.
constexpr std::u16string_view kHostModuleName = u"acad.exe";

class Host {
public:
    Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// Unloads the modules and closes the drawings, none of which is ever saved.
    ~Host();
};

} // namespace sheetwright

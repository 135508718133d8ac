/*
 * Finds a target by its name in a constant table, and ends the program with the choices on stderr
 * when the name is unknown.
 */
#include "fuzz/targets/Targets.h"

#include <cstdlib>
#include <iostream>

namespace sheetwright::fuzz {
namespace {

// Names are compared exactly. The two plain conversions share one function and differ only in
// whether their inputs are lines of groups.
constexpr Target kTargets[] = {
    {"dxf", convertDxf, true},
    {"dxf-binary", convertDxf},
    {"dxf-plot", plotDxf, true},
    {"image", decodeImage},
    {"mtext", convertTextCodes},
    {"page-content", reworkPageContent},
    {"plot-styles", convertWithPlotStyles},
    {"proxy", convertProxyGraphics},
    {"settings-file", readSettingsFile},
    {"sheet-set", readSheetSet},
    {"shx", drawShapeFont},
    {"stored-settings", convertWithStoredSettings},
};

} // namespace

// The reference is to static storage, so it stays valid until the program ends.
const Target& targetNamed(std::string_view name) {
    for (const Target& target : kTargets)
        if (target.name == name)
            return target;

    std::cerr << "There is no target \"" << name << "\". Choose from:";
    for (const Target& target : kTargets)
        std::cerr << ' ' << target.name;
    std::cerr << '\n';
    std::exit(EXIT_FAILURE);
}

} // namespace sheetwright::fuzz

// One function for each reader of outside bytes. Whatever the bytes, it must return, promptly and
// without a complaint from a sanitizer.
#pragma once

#include <string_view>

namespace sheetwright::fuzz {

struct Target {
    /// Also that of its folder in regressions/ and of its dictionary.
    std::string_view name;
    void (*run)(std::string_view input);
    /// Its inputs are lines of group codes and values.
    bool readsGroups = false;
};

/// Ends the program, with a list of the names, when there is no such target.
const Target& targetNamed(std::string_view name);

void convertDxf(std::string_view input);
void plotDxf(std::string_view input);
void convertProxyGraphics(std::string_view input);
void convertTextCodes(std::string_view input);
void convertWithPlotStyles(std::string_view input);
void convertWithStoredSettings(std::string_view input);

void reworkPageContent(std::string_view input);

void decodeImage(std::string_view input);
void drawShapeFont(std::string_view input);
void readSettingsFile(std::string_view input);
void readSheetSet(std::string_view input);

} // namespace sheetwright::fuzz

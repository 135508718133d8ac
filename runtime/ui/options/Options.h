// What the user has asked for, in the settings file and on the command line. The server gives these as
// its answers in place of dialogs. Texts are UTF-8 and paths are the operating system's.
#pragma once

#include "runtime/system/Limits.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sheetwright::ui {

struct Options {
    std::string output;

    std::vector<std::string> layouts;
    bool currentLayout = false;
    bool noModel = false;

    std::vector<std::string> layers;
    std::string layerSet;
    bool noLayers = false;

    bool noLinks = false;
    bool noBookmarks = false;
    bool noMeasure = false;
    bool noProperties = false;
    bool noForms = false;
    bool attachSource = false;
    std::string standard;
    std::string method;

    std::string openPasswordFile;
    std::string permissionsPasswordFile;
    std::vector<std::string> denied;

    std::vector<std::string> fontPaths;
    std::vector<std::string> plotStylePaths;

    /// Drawings, folders of drawings and sheet sets.
    std::vector<std::string> batchInputs;
    std::string combine;
    bool perLayout = false;
    /// A whole number above 0; empty for one for each core.
    std::string jobs;
    std::string paper;
    std::vector<std::string> plotStyles;

    bool ask = false;
    bool view = false;
    bool quiet = false;

    std::vector<std::string> viewCommand{"xdg-open", "{}"};
    std::vector<std::string> mailCommand{"xdg-email", "--attach", "{}"};
    std::vector<std::string> reviewCommand;
    std::vector<std::string> dwgCommand{"dwg2dxf", "-o", "{output}", "{}"};
    /// Whole seconds and mebibytes that the DWG converter may take.
    std::string dwgTimeLimit = std::to_string(limits::kMaxDwgConverterSeconds);
    std::string dwgMemoryLimit = std::to_string(limits::kMaxDwgConverterMebibytes);
    std::string filterLibrary;
    bool model3D = false;
    std::string jobLog;

    /// The KEY=VALUE pairs that the settings dialog is to save.
    std::vector<std::string> settingChanges;
};

/// Options that are wrong whatever the drawing.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws `UsageError` for options that contradict one another.
void checkOptions(const Options& options);

/// A number such as the value of `dwg-time-limit`; nothing for anything else.
std::optional<std::uint32_t> parsePositiveWhole(std::string_view text);

/// The first of the plot styles that has the extension; empty when none has.
std::u16string plotStyleOfKind(const Options& options, std::u16string_view extension);

} // namespace sheetwright::ui

/*
 * Holds the one list of options and the two checks made against it: that a key exists and that a
 * value is among its choices. Rows point at members of `Options`, so code that walks the table can
 * read or set a field without knowing its name. Both checks report a mistake by throwing
 * `UsageError`, with a text meant for the user.
 */
#include "runtime/ui/options/OptionTable.h"

#include <fmt/format.h>

#include <algorithm>

namespace sheetwright::ui {

// The table is built on the first call and lasts until the program ends, so spans and references
// into it stay valid. The type of the member decides how an option behaves: a bool is a flag and
// has an empty value name, a string takes one value, a vector gathers several. The last three
// columns are choices, short name and topic, so a row with only a topic needs {} and 0 before it.
// "layer" and "layer-set" share a topic, so giving one sets aside a saved value of the other;
// "no-layers" has none and stays apart. Choices are compared as text elsewhere, as "pdfa" is in
// `standardOf`.
std::span<const OptionInfo> optionTable() {
    using enum OptionScope;
    // clang-format off
    static const OptionInfo table[] = {
        {"output", &Options::output, AnyConversion, "PATH",
         "The PDF to write, - for standard output; for a batch, its folder (default: beside the drawing)", {}, 'o'},

        {"combine", &Options::combine, Batch, "FILE",
         "Embed all outputs in this one PDF; not with -o"},
        {"per-layout", &Options::perLayout, Batch, "",
         "A PDF for each layout"},
        {"jobs", &Options::jobs, Batch, "N",
         "How many drawings are converted at once (default: one for each core)"},
        {"paper", &Options::paper, Batch, "NAME",
         "Fit every layout to this paper, such as A4 or Letter"},
        {"plot-style", &Options::plotStyles, Batch, "NAME",
         "Plot with this .ctb or .stb table: a path, or a name in the plot-style paths or built in; one of each"},

        {"layout", &Options::layouts, AnyConversion, "NAME",
         "Only this layout; repeat it for more, in page order", {}, 0, "layouts"},
        {"current-layout", &Options::currentLayout, OneDrawing, "",
         "Only the layout that was current", {}, 0, "layouts"},
        {"no-model", &Options::noModel, OneDrawing, "",
         "Leave the model out; not with --layout Model", {}, 0, "layouts"},

        {"layer", &Options::layers, OneDrawing, "NAME",
         "Only this layer; repeat it for more; not with --layer-set", {}, 0, "layers"},
        {"layer-set", &Options::layerSet, OneDrawing, "NAME",
         "in-use, on, plottable, xref, all, frozen, or a stored set", {}, 0, "layers"},
        {"no-layers", &Options::noLayers, AnyConversion, "",
         "No optional content"},

        {"no-links", &Options::noLinks, AnyConversion, "",
         "Leave the hyperlinks out"},
        {"no-bookmarks", &Options::noBookmarks, AnyConversion, "",
         "Leave the bookmarks out"},
        {"no-measure", &Options::noMeasure, AnyConversion, "",
         "Leave the scales for measuring out"},
        {"no-properties", &Options::noProperties, OneDrawing, "",
         "Leave the drawing's properties out"},
        {"no-forms", &Options::noForms, OneDrawing, "",
         "Draw blocks inline"},
        {"attach-source", &Options::attachSource, AnyConversion, "",
         "Embed the drawing"},
        {"standard", &Options::standard, AnyConversion, "NAME",
         "PDF/A-1b or PDF/E-1", {"pdfa", "pdfe"}},
        {"method", &Options::method, AnyConversion, "NAME",
         "How pages are made", {"auto", "plot", "vector"}},

        {"open-password-file", &Options::openPasswordFile, OneDrawing, "FILE",
         "Its first line opens the PDF; - is standard input"},
        {"permissions-password-file", &Options::permissionsPasswordFile, OneDrawing, "FILE",
         "Its first line lifts what --deny forbids"},
        {"deny", &Options::denied, OneDrawing, "LIST",
         "What readers may not do, with --permissions-password-file",
         {"print", "high-quality-print", "change", "comment", "fill-forms", "assemble", "copy", "accessibility"}},

        {"font-path", &Options::fontPaths, AnyConversion, "FOLDER",
         "Also look for fonts here; may be repeated"},
        {"plot-style-path", &Options::plotStylePaths, AnyConversion, "FOLDER",
         "Also look for plot styles here; may be repeated"},

        {"ask", &Options::ask, OneDrawing, "",
         "Choose layouts, layers and the output at the terminal, by name, number or range such as 2-4"},
        {"view", &Options::view, OneDrawing, "",
         "Run view-command on the result"},
        {"quiet", &Options::quiet, AnyConversion, "",
         "Errors only", {}, 'q'},

        {"view-command", &Options::viewCommand, SettingsOnly, "COMMAND",
         "Shows a PDF; {} stands for its path"},
        {"mail-command", &Options::mailCommand, SettingsOnly, "COMMAND",
         "Mails a PDF"},
        {"review-command", &Options::reviewCommand, SettingsOnly, "COMMAND",
         "Sends a PDF for review"},
        {"dwg-command", &Options::dwgCommand, SettingsOnly, "COMMAND",
         "Writes the DWG file {} as the DXF file {output}"},
        {"dwg-time-limit", &Options::dwgTimeLimit, SettingsOnly, "SECONDS",
         "How long the DWG converter may take for one drawing"},
        {"dwg-memory-limit", &Options::dwgMemoryLimit, SettingsOnly, "MEBIBYTES",
         "How much memory the DWG converter may take"},
        {"filter-library", &Options::filterLibrary, SettingsOnly, "FILE",
         "A shared object that replaces the built-in filter library"},
        {"model-3d", &Options::model3D, SettingsOnly, "",
         "Have that library write the model in 3-D"},
        {"job-log", &Options::jobLog, SettingsOnly, "FILE",
         "Gets one line for each conversion"},
    };
    // clang-format on
    return table;
}

// The result refers to the row in the table itself, so it need not be copied and stays valid. Keys
// are compared exactly: "output" is found, but "--output" and "Output" are not.
const OptionInfo& optionNamed(std::string_view key) {
    const auto found = std::ranges::find(optionTable(), key, &OptionInfo::key);
    // A miss must throw here, as there is no row to refer to. Calling the function again is fine
    // for the comparison, because each call gives a span over the same array.
    if (found == optionTable().end())
        throw UsageError(fmt::format("unknown setting \"{}\"", key));
    return *found;
}

// Checks a single value, so a list has to be split before: "print" passes for "deny", but
// "print,copy" as one text does not.
void OptionInfo::checkValue(std::string_view value) const {
    // An option without choices takes any value, even an empty one. With choices, an empty value
    // is refused like any other stranger, and case counts. "pdfx" for "standard" gives: standard
    // cannot be "pdfx"; choose from pdfa, pdfe.
    if (!choices.empty() && std::ranges::find(choices, value) == choices.end())
        throw UsageError(
            fmt::format("{} cannot be \"{}\"; choose from {}", key, value, fmt::join(choices, ", ")));
}

} // namespace sheetwright::ui

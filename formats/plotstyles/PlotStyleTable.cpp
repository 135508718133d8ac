/*
 * Loads a plot style table and answers lookups by name, colour and line weight. load unpacks the
 * file, parses it and copies the values into entries, which keep the file's numbering; styleIndex_
 * maps localized names to places in that list. Lookups of styles go through entryAt, whose
 * pointers last until the next load.
 */
#include "formats/plotstyles/PlotStyleTable.h"

#include "formats/plotstyles/CompressedText.h"
#include "formats/plotstyles/PlotStyleSection.h"
#include "runtime/system/Text.h"

#include <cmath>

namespace sheetwright {
namespace {

using plotstyles::PlotStyleSection;

// Missing keys leave zeros. Colours arrive as signed numbers and are cast back to their bits, so
// -1006632961 becomes kObjectColor. The enumerations take whatever number the file holds, so a
// switch on them needs a default.
PlotStyleEntry readEntry(const PlotStyleSection& style) {
    const auto text = [&](std::string_view key) { return std::string(style.value<std::string_view>(key)); };
    const auto number = [&](std::string_view key) { return style.value<std::int32_t>(key); };
    return {
        .name = text("name"),
        .localizedName = text("localized_name"),
        .description = text("description"),
        .color = static_cast<std::uint32_t>(number("color")),
        .modeColor = static_cast<std::uint32_t>(number("mode_color")),
        .colorPolicy = number("color_policy"),
        .physicalPenNumber = number("physical_pen_number"),
        .virtualPenNumber = number("virtual_pen_number"),
        .screen = number("screen"),
        .linepatternSize = style.value<double>("linepattern_size"),
        .linetype = number("linetype"),
        .adaptiveLinetype = style.value<bool>("adaptive_linetype"),
        .lineweight = number("lineweight"),
        .fillStyle = PlotStyleFill{number("fill_style")},
        .endStyle = PlotStyleEnd{number("end_style")},
        .joinStyle = PlotStyleJoin{number("join_style")},
    };
}

// A list is a section whose keys are "0", "1" and so on.
std::vector<PlotStyleEntry> readPlotStyles(const PlotStyleSection& list) {
    // Looked up by number rather than walked, since the map sorts its keys as text, with "10"
    // before "2". An absent number leaves a default entry, so that the next ones keep their
    // places.
    std::vector<PlotStyleEntry> entries(list.members.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (const PlotStyleSection* style = list.section(std::to_string(i)))
            entries[i] = readEntry(*style);
    }
    return entries;
}

std::vector<double> readCustomLineweights(const PlotStyleSection& list) {
    std::vector<double> weights(list.members.size());
    for (std::size_t i = 0; i < weights.size(); ++i)
        weights[i] = std::abs(list.value<double>(std::to_string(i)));
    return weights;
}

} // namespace

bool PlotStyleTable::load(std::u16string_view path) {
    *this = {};
    // Must stay alive until the entries are copied, as root's keys and strings are views into it.
    const std::optional<std::string> text = plotstyles::readCompressedText(path);
    const std::optional<PlotStyleSection> root = text ? plotstyles::parsePlotStyleText(*text) : std::nullopt;
    const PlotStyleSection* styles = root ? root->section("plot_style") : nullptr;
    if (!styles)
        return false;

    // Every ending other than .stb counts as colour-dependent.
    isColorDependent_ = !endsWithIgnoringCase(path, u".stb");
    styleEntries_ = readPlotStyles(*styles);
    // Where two styles share a localized name, the later one wins.
    for (int i = 0; i < std::ssize(styleEntries_); ++i)
        styleIndex_[fromUtf8(styleEntries_[i].localizedName)] = i;
    if (const PlotStyleSection* weights = root->section("custom_lineweight_table"))
        customLineweights_ = readCustomLineweights(*weights);
    return true;
}

int PlotStyleTable::indexOfStyle(std::u16string_view name) const {
    const auto found = styleIndex_.find(name);
    return found == styleIndex_.end() ? -1 : found->second;
}

double PlotStyleTable::lineweightAt(int index) const {
    return index >= 0 && index < std::ssize(customLineweights_) ? customLineweights_[index] : 0.0;
}

// Places count from 1, so 3 reads the list at index 2. A style that keeps the object's weight
// gives 0, as does a place beyond the list; setsLineweight tells them apart.
double PlotStyleTable::lineweightOf(const PlotStyleEntry& style) const {
    return style.lineweight > 0 ? lineweightAt(style.lineweight - 1) : 0.0;
}

// Takes any index, so that styleNamed can pass on the -1 of an unknown name and styleOfColor the
// -1 that colour 0 becomes.
const PlotStyleEntry* PlotStyleTable::entryAt(int index) const {
    return index >= 0 && index < std::ssize(styleEntries_) ? &styleEntries_[index] : nullptr;
}

} // namespace sheetwright

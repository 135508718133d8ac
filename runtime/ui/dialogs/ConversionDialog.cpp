/*
 * Turns the user's answers, or the options in their place, into the layouts and layers to convert.
 * Both public functions pass a callback to `answered`, which supplies the answer text and calls
 * it. The callback resolves numbers, ranges and names against the records, and throws
 * `UnknownName` for a name that matches none. With a user present that leads to another question;
 * without one it ends the choice with no result.
 */
#include "runtime/ui/dialogs/ConversionDialog.h"

#include "runtime/system/Diagnostics.h"
#include "runtime/system/Text.h"
#include "runtime/ui/dialogs/Terminal.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <set>

namespace sheetwright::ui {
namespace {

using Names = std::vector<std::string>;

/// In the order in which the module lists the predefined sets.
constexpr std::array<std::string_view, 6> kPredefinedSetNames{"in-use", "on",  "plottable",
                                                              "xref",   "all", "frozen"};

// Thrown by the lookups and caught only in `answered`. Other exceptions pass through, so that they
// are not mistaken for a wrong answer.
class UnknownName : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The result points into `records`, so it is valid only while that vector lives unchanged; it is
// null when no name matches.
template <class Record>
const Record* findNamed(const std::vector<Record>& records, std::string_view name) {
    const std::u16string wanted = fromUtf8(name);
    const auto found = std::ranges::find_if(
        records, [&](const Record& record) { return equalsIgnoringCase(record.name, wanted); });
    return found == records.end() ? nullptr : &*found;
}

template <class Record>
std::string quotedNames(const std::vector<Record>& records) {
    Names names;
    for (const Record& record : records)
        names.push_back('"' + toUtf8(record.name) + '"');
    return fmt::format("{}", fmt::join(names, ", "));
}

/// The position that a number in an answer stands for, counted from 1 as the list shows them.
std::optional<std::size_t> positionOf(std::string_view text, std::size_t count) {
    // Stays 0 when the digits overflow, because `from_chars` then leaves the number alone; the
    // test for less than 1 rejects that too.
    std::size_t number = 0;
    const char* end = text.data() + text.size();
    // Comparing the end pointer refuses trailing characters, so "3a" is not read as 3.
    if (text.empty() || std::from_chars(text.data(), end, number).ptr != end || number < 1 || number > count)
        return std::nullopt;
    return number - 1;
}

/// The positions of "3 2", "2-4" or "4-2", in that order; nothing unless the whole item is such numbers.
std::optional<std::vector<std::size_t>> positionsIn(std::string_view item, std::size_t count) {
    std::vector<std::size_t> positions;
    for (const std::string& part : splitList(item, ' ')) {
        // Without a dash, `substr` takes the whole part, and `last` becomes the same position as
        // `first`.
        const std::size_t dash = part.find('-');
        const auto first = positionOf(std::string_view(part).substr(0, dash), count);
        const auto last =
            dash == std::string::npos ? first : positionOf(std::string_view(part).substr(dash + 1), count);
        // One bad part rejects the whole item, which the caller then takes as a name: "Level 2" is
        // not read as the number 2.
        if (!first || !last)
            return std::nullopt;
        // Runs up or down but stops before the last position, which is added after the loop. "4-2"
        // adds 3 and 2 here and then 1, counted from 0; a single number skips the loop.
        for (std::size_t position = *first; position != *last;
             position = *first < *last ? position + 1 : position - 1)
            positions.push_back(position);
        positions.push_back(*last);
    }
    return positions;
}

/// The names in an answer, parted by commas, in which numbers and ranges of them stand for the records
/// that the list showed. A record's own name is taken as it is, even when it looks like a number.
template <class Record>
Names namesIn(std::string_view answer, const std::vector<Record>& records) {
    Names names;
    for (const std::string& item : splitList(answer, ',')) {
        // The name is tried first, so a layout called "2" is found by that name even if it stands
        // fifth in the list.
        const auto positions = findNamed(records, item) ? std::nullopt : positionsIn(item, records.size());
        if (!positions)
            names.push_back(item);
        for (const std::size_t position : positions.value_or(std::vector<std::size_t>()))
            names.push_back(toUtf8(records[position].name));
    }
    return names;
}

/// Gives `choose` the empty answer, or asks until it accepts one.
template <class Choose>
auto answered(bool asks, std::string_view question, std::string_view fallback, Choose choose)
    -> std::optional<decltype(choose(""))> {
    // Without a user the answer is an empty string, which still counts as an answer; only the end
    // of the input gives nothing and leaves the loop.
    while (const auto answer = asks ? ask(question, fallback) : "") {
        try {
            return choose(*answer);
        } catch (const UnknownName& error) {
            // The same empty answer would fail in the same way each time, so without a user the
            // loop has to end here.
            if (!asks) {
                reportError(error.what());
                break;
            }
            say(error.what());
        }
    }
    return std::nullopt;
}

std::vector<LayoutRecord> layoutsNamed(const std::vector<LayoutRecord>& layouts, const Names& names) {
    std::vector<LayoutRecord> chosen;
    for (const std::string& name : names) {
        const LayoutRecord* layout = findNamed(layouts, name);
        if (!layout)
            throw UnknownName(
                fmt::format("no layout \"{}\" to convert; the drawing has {}", name, quotedNames(layouts)));
        // A layout named twice is taken once, at its first place, so "3,1-3" gives the third,
        // first and second layouts.
        if (!findNamed(chosen, name))
            chosen.push_back(*layout);
    }
    return chosen;
}

/// The positions in the layer list of a predefined set's members; nothing when the name is not of one.
std::optional<std::set<std::size_t>> predefinedSet(const LayerOffer& offer, std::string_view name) {
    // An unknown or empty name gives the size of the array as its index, which the range check
    // below turns into no result.
    const auto index =
        static_cast<std::size_t>(std::ranges::find(kPredefinedSetNames, name) - kPredefinedSetNames.begin());
    // The module may offer fewer sets than there are names, so the smaller of the two counts is
    // the limit.
    if (index >= std::min(kPredefinedSetNames.size(), offer.predefinedSets.size()))
        return std::nullopt;
    const auto& members = offer.predefinedSets[index].members;
    // Members count up to the end marker; entries after it are ignored. Without a marker, `find`
    // gives the end and all entries count.
    return std::set<std::size_t>(members.begin(),
                                 std::ranges::find(members, LayoutLayersRecord::kEndOfMembers));
}

LayerSettings storedSet(const LayerOffer& offer, std::string_view name) {
    const StoredSettingsRecord* stored = findNamed(offer.storedSets, name);
    if (!stored)
        throw UnknownName(fmt::format("no layer set \"{}\"; choose from {}{}{}", name,
                                      fmt::join(kPredefinedSetNames, ", "),
                                      offer.storedSets.empty() ? "" : ", ", quotedNames(offer.storedSets)));
    // A set can be listed although its contents are absent, so a matching name alone is not
    // enough.
    if (!stored->settings)
        throw UnknownName(fmt::format("the drawing's layer set \"{}\" cannot be read", name));
    return *stored->settings;
}

bool holdsLayer(const LayerSettings& settings, std::string_view name) {
    return std::ranges::any_of(settings, [&](const SavedSettingRecord& record) {
        // A record with children is a group: its own name is not compared, only those of its
        // direct children.
        return record.children.empty() ? equalsIgnoringCase(record.name, fromUtf8(name))
                                       : findNamed(record.children, name) != nullptr;
    });
}

/// The set's layers together with the named ones; with neither, those that a plot would show.
LayerSettings layersChosen(const LayerOffer& offer, std::string_view setName, const Names& names) {
    // Predefined names win over a stored set of the same name, and for them `settings` starts
    // empty.
    const auto predefined = predefinedSet(offer, setName);
    LayerSettings settings = setName.empty() || predefined ? LayerSettings() : storedSet(offer, setName);
    // Positions are kept in a set, so duplicates vanish and the layers come out in the drawing's
    // order: asking for the third and then the first layer gives the first, then the third.
    std::set<std::size_t> positions = predefined.value_or(std::set<std::size_t>());
    for (const std::string& name : names) {
        const LayerRecord* layer = findNamed(offer.layers, name);
        if (!layer)
            throw UnknownName(
                fmt::format("the drawing has no layer \"{}\"; it has {}", name, quotedNames(offer.layers)));
        // A layer that the stored set holds already, perhaps within a group, must not be added a
        // second time.
        if (!holdsLayer(settings, name))
            positions.insert(static_cast<std::size_t>(layer - offer.layers.data()));
    }
    // Layers picked by position follow those of the stored set. The plotted layers are used only
    // when neither a set nor a name was given.
    for (std::size_t i = 0; i < offer.layers.size(); ++i)
        if (setName.empty() && names.empty() ? offer.layers[i].isPlotted() : positions.contains(i))
            settings.push_back({.name = offer.layers[i].name, .pdfName = offer.layers[i].name});
    return settings;
}

void listLayers(const LayerOffer& offer) {
    say("Layers:");
    int number = 0;
    for (const LayerRecord& layer : offer.layers)
        say(fmt::format("{:4}  {}{}{}{}", ++number, toUtf8(layer.name),
                        layer.flags & LayerRecord::kOn ? "" : " (off)",
                        layer.flags & LayerRecord::kFrozen ? " (frozen)" : "",
                        layer.flags & LayerRecord::kPlottable ? "" : " (not plottable)"));
    say(fmt::format("Sets: {} {}", fmt::join(kPredefinedSetNames, ", "), quotedNames(offer.storedSets)));
}

} // namespace

std::optional<std::vector<LayoutRecord>> chooseLayouts(const std::vector<LayoutRecord>& layouts,
                                                       const Options& options) {
    if (options.ask) {
        say("Layouts:");
        int number = 0;
        for (const LayoutRecord& layout : layouts)
            say(fmt::format("{:4}  {}", ++number, toUtf8(layout.name)));
    }
    const std::string fallback =
        options.layouts.empty() ? "all" : fmt::format("{}", fmt::join(options.layouts, ", "));
    return answered(options.ask, "Layouts to convert, in page order, by number, range or name", fallback,
                    [&](const std::string& answer) {
                        // Typed names and numbers are used as they are; `noModel` applies only to
                        // the empty answer and "all".
                        if (!answer.empty() && answer != "all")
                            return layoutsNamed(layouts, namesIn(answer, layouts));
                        // "all" overrides the layouts from the options, while an empty answer
                        // falls back to them if there are any.
                        auto chosen = options.layouts.empty() || answer == "all"
                                          ? layouts
                                          : layoutsNamed(layouts, options.layouts);
                        if (options.noModel)
                            std::erase_if(chosen, [&](const LayoutRecord& layout) {
                                // The model is known by its place at the front of the full list,
                                // not by a fixed name. `chosen` is a separate vector, so
                                // `layouts.front()` stays valid while entries are erased.
                                return layout.name == layouts.front().name;
                            });
                        return chosen;
                    });
}

std::optional<LayerSettings> chooseLayers(const LayerOffer& offer, const Options& options) {
    if (options.ask)
        listLayers(offer);
    const bool hasChoice = !options.layers.empty() || !options.layerSet.empty();
    return answered(options.ask, "Layers to convert, by number, range or name, or a set",
                    hasChoice ? "as the options say" : "those that plot", [&](const std::string& answer) {
                        if (answer.empty())
                            return layersChosen(offer, options.layerSet, options.layers);
                        // A set is recognised only when its name is the whole answer. Anything
                        // else is split at the commas and read as layers.
                        if (predefinedSet(offer, answer) || findNamed(offer.storedSets, answer))
                            return layersChosen(offer, answer, {});
                        return layersChosen(offer, "", namesIn(answer, offer.layers));
                    });
}

} // namespace sheetwright::ui

/*
 * Refuses options that contradict each other or hold bad numbers, and provides the two readers
 * that the batch dialog shares. `checkOptions` changes nothing and throws `UsageError` for the
 * first clash it meets. Later code counts on it having run: the batch dialog takes a job count
 * that does not parse as not given.
 */
#include "runtime/ui/options/Options.h"

#include "runtime/system/Text.h"
#include "runtime/system/files/Path.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace sheetwright::ui {
namespace {

constexpr std::u16string_view kModelLayoutName = u"Model";

} // namespace

void checkOptions(const Options& options) {
    const bool hasPassword = !options.openPasswordFile.empty() || !options.permissionsPasswordFile.empty();
    if (options.standard == "pdfa" && hasPassword)
        throw UsageError("--standard pdfa does not allow a password");
    if (options.standard == "pdfa" && options.attachSource)
        throw UsageError("--standard pdfa does not allow --attach-source");
    if (!options.denied.empty() && options.permissionsPasswordFile.empty())
        throw UsageError("--deny needs --permissions-password-file");
    if (options.currentLayout && (!options.layouts.empty() || options.noModel))
        throw UsageError("--current-layout cannot be combined with --layout or --no-model");
    // Case is ignored, so "--layout model" clashes as well.
    if (options.noModel && std::ranges::any_of(options.layouts, [](const std::string& layout) {
            return equalsIgnoringCase(fromUtf8(layout), kModelLayoutName);
        }))
        throw UsageError("--no-model cannot be combined with --layout Model");
    if (!options.layers.empty() && !options.layerSet.empty())
        throw UsageError("--layer cannot be combined with --layer-set; choose the layers one way");
    if (!options.output.empty() && !options.combine.empty())
        throw UsageError("-o cannot be combined with --combine, which names the one file to write");
    // Each term is 0 or 1, so `kinds` is the number of kinds present. Two .ctb tables make 2 names
    // against 1 kind and are refused, and so is a name with another extension, at 1 against 0.
    const std::size_t kinds =
        !plotStyleOfKind(options, u".ctb").empty() + !plotStyleOfKind(options, u".stb").empty();
    if (options.plotStyles.size() > kinds)
        throw UsageError("--plot-style takes one .ctb table and one .stb table");
    if (!options.jobs.empty() && !parsePositiveWhole(options.jobs))
        throw UsageError(fmt::format("--jobs must be a whole number above 0, not \"{}\"", options.jobs));
    // Unlike `jobs`, these two may not be empty, because an empty text does not parse.
    for (const auto& [key, value] : {std::pair{"dwg-time-limit", &options.dwgTimeLimit},
                                     std::pair{"dwg-memory-limit", &options.dwgMemoryLimit}})
        if (!parsePositiveWhole(*value))
            throw UsageError(fmt::format("{} must be a whole number above 0, not \"{}\"", key, *value));
}

std::optional<std::uint32_t> parsePositiveWhole(std::string_view text) {
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text has to be digits: "8" gives 8, while "8x", "+8", " 8", "0" and 4294967296,
    // which is too large for 32 bits, give nothing.
    if (error != std::errc() || end != text.data() + text.size() || number == 0)
        return std::nullopt;
    return number;
}

// The first match wins, and an empty result means that no table of this kind was named.
std::u16string plotStyleOfKind(const Options& options, std::u16string_view extension) {
    for (const std::string& name : options.plotStyles)
        if (endsWithIgnoringCase(widePath(name), extension))
            return widePath(name);
    return {};
}

} // namespace sheetwright::ui

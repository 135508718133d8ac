/*
 * Offers the paper table of the one plot device and carries out changes to plot settings. Each
 * setter passes a small function to edit(), which applies it to a copy of the settings' choices
 * and hands the whole copy back. Device, media and custom scale are checked first, and a refused
 * value returns eInvalidInput; the other setters take what they are given. Media lookups all go
 * through findMedia(), so a paper's name, size and margins come from one row of the table.
 */
#include "runtime/cad/database/layouts/AcDbPlotSettingsValidator.h"

#include "runtime/system/Text.h"

#include <algorithm>

namespace sheetwright {
namespace {

using Choices = AcDbPlotSettings::Choices;

constexpr AcPlMedia kMedia[] = {
    {u"ISO_A6", u"A6", {105, 148}, true},           {u"ISO_A5", u"A5", {148, 210}, true},
    {u"ISO_A4", u"A4", {210, 297}, true},           {u"ISO_A3", u"A3", {297, 420}, true},
    {u"ISO_A2", u"A2", {420, 594}, true},           {u"ISO_A1", u"A1", {594, 841}, true},
    {u"ISO_A0", u"A0", {841, 1189}, true},          {u"ANSI_A", u"Letter", {215.9, 279.4}, false},
    {u"Legal", u"Legal", {215.9, 355.6}, false},    {u"ANSI_B", u"Tabloid", {279.4, 431.8}, false},
    {u"ANSI_C", u"ANSI C", {431.8, 558.8}, false},  {u"ANSI_D", u"ANSI D", {558.8, 863.6}, false},
    {u"ANSI_E", u"ANSI E", {863.6, 1117.6}, false}, {u"ARCH_A", u"ARCH A", {228.6, 304.8}, false},
    {u"ARCH_B", u"ARCH B", {304.8, 457.2}, false},  {u"ARCH_C", u"ARCH C", {457.2, 609.6}, false},
    {u"ARCH_D", u"ARCH D", {609.6, 914.4}, false},  {u"ARCH_E1", u"ARCH E1", {762, 1066.8}, false},
    {u"ARCH_E", u"ARCH E", {914.4, 1219.2}, false},
};

/// A PDF has no rollers: the device prints up to the edge.
constexpr AcDbPaperMargins kDeviceMargins{};

// Because apply works on a copy, the settings keep their old values until setChoices(), and fields
// that belong together arrive in one step.
template <class Edit>
void edit(AcDbPlotSettings& settings, Edit apply) {
    Choices choices = settings.choices();
    apply(choices);
    settings.setChoices(std::move(choices));
}

bool isInstalled(std::u16string_view device) {
    return equalsIgnoringCase(device, kPdfPlotDevice);
}

} // namespace

std::span<const AcPlMedia> pdfDeviceMedia() {
    return kMedia;
}

// The first row that matches wins, so "letter" and "ansi_a" both give the ANSI_A row. The pointer
// leads into the static table and stays valid for the whole run.
const AcPlMedia* findMedia(std::u16string_view name) {
    const auto found = std::ranges::find_if(kMedia, [&](const AcPlMedia& media) {
        return equalsIgnoringCase(media.canonicalName, name) || equalsIgnoringCase(media.localName, name);
    });
    return found == std::end(kMedia) ? nullptr : found;
}

Acad::ErrorStatus AcDbPlotSettingsValidator::setPlotCfgName(Settings& settings, std::u16string_view device,
                                                            std::u16string_view media) {
    if (!isInstalled(device))
        return Acad::eInvalidInput;
    // Stores the constant's own spelling, whatever case the caller used. The device is set before
    // the media is looked up, so it stays set when the media name is refused.
    edit(settings, [](Choices& choices) { choices.plotCfgName = kPdfPlotDevice; });
    return media.empty() ? Acad::eOk : setCanonicalMediaName(settings, media);
}

std::vector<std::u16string>
AcDbPlotSettingsValidator::canonicalMediaNameList(const Settings& settings) const {
    std::vector<std::u16string> names;
    if (isInstalled(settings.getPlotCfgName()))
        for (const AcPlMedia& media : kMedia)
            names.emplace_back(media.canonicalName);
    return names;
}

// A name that is not in the table comes back unchanged, so there is text to show for any paper.
std::u16string AcDbPlotSettingsValidator::getLocaleMediaName(std::u16string_view canonicalName) const {
    const AcPlMedia* media = findMedia(canonicalName);
    return std::u16string(media ? media->localName : canonicalName);
}

Acad::ErrorStatus AcDbPlotSettingsValidator::setCanonicalMediaName(Settings& settings,
                                                                   std::u16string_view name) {
    const AcPlMedia* media = findMedia(name);
    if (!media)
        return Acad::eInvalidInput;
    edit(settings, [&](Choices& choices) {
        // Takes the canonical name from the table even if the caller gave the local one: "A4" is
        // stored as "ISO_A4", with 210 by 297 as its size.
        choices.canonicalMediaName = media->canonicalName;
        choices.paperSize = media->size;
        choices.margins = kDeviceMargins;
    });
    return Acad::eOk;
}

void AcDbPlotSettingsValidator::setPlotType(Settings& settings, Settings::PlotType type) {
    edit(settings, [&](Choices& choices) { choices.plotType = type; });
}

void AcDbPlotSettingsValidator::setPlotRotation(Settings& settings, Settings::PlotRotation rotation) {
    edit(settings, [&](Choices& choices) { choices.rotation = rotation; });
}

void AcDbPlotSettingsValidator::setPlotPaperUnits(Settings& settings, Settings::PlotPaperUnits units) {
    edit(settings, [&](Choices& choices) { choices.paperUnits = units; });
}

void AcDbPlotSettingsValidator::setPlotWindowArea(Settings& settings, const AcGePoint2d& min,
                                                  const AcGePoint2d& max) {
    edit(settings, [&](Choices& choices) {
        choices.windowMin = min;
        choices.windowMax = max;
    });
}

// Leaves the stored origin alone, whereas setPlotOrigin() clears this flag.
void AcDbPlotSettingsValidator::setPlotCentered(Settings& settings, bool centered) {
    edit(settings, [&](Choices& choices) { choices.plotCentered = centered; });
}

void AcDbPlotSettingsValidator::setCurrentStyleSheet(Settings& settings, std::u16string_view name) {
    edit(settings, [&](Choices& choices) {
        choices.styleSheet = name;
        choices.plotPlotStyles = !name.empty();
    });
}

void AcDbPlotSettingsValidator::setPlotOrigin(Settings& settings, const AcGePoint2d& origin) {
    edit(settings, [&](Choices& choices) {
        choices.origin = origin;
        choices.plotCentered = false;
    });
}

void AcDbPlotSettingsValidator::setUseStandardScale(Settings& settings, bool use) {
    edit(settings, [&](Choices& choices) {
        // The settings still hold the old choices here, so this reads the scale in force before
        // the switch. Reading it after setChoices() would give the scale under the new flag.
        choices.customScale = settings.getCustomPrintScale();
        choices.useStandardScale = use;
    });
}

void AcDbPlotSettingsValidator::setStdScaleType(Settings& settings, Settings::StdScaleType type) {
    edit(settings, [&](Choices& choices) {
        choices.stdScaleType = type;
        // Choosing 1:1 also puts the custom scale back to its default; any other type leaves it
        // alone. Whether the standard scale is used at all is up to setUseStandardScale().
        if (type == Settings::k1_1)
            choices.customScale = {};
    });
}

Acad::ErrorStatus AcDbPlotSettingsValidator::setCustomPrintScale(Settings& settings,
                                                                 const AcDbPrintScale& scale) {
    // Written as a negated test so that NaN is refused along with zero and negative numbers, since
    // every comparison with NaN is false.
    if (!(scale.numerator > 0 && scale.denominator > 0))
        return Acad::eInvalidInput;
    edit(settings, [&](Choices& choices) { choices.customScale = scale; });
    return Acad::eOk;
}

} // namespace sheetwright

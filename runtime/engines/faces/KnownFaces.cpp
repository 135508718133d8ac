/*
 * Answers questions about well-known font families from fixed tables, without opening a font:
 * which families share glyph widths, how tall the capitals of a few are, and which face a common
 * file name stands for. Names are compared without regard to case. The tables are constant once
 * built, and a name that they lack gives an empty span or no value, not an error.
 */
#include "runtime/engines/faces/KnownFaces.h"

#include "runtime/system/Text.h"

#include <algorithm>
#include <array>
#include <vector>

namespace sheetwright::faces {
namespace {

// The place of a stem tells its style, so the order must be kept. A family with fewer files leaves
// the later stems empty, as Arial Black does.
struct FamilyFiles {
    std::u16string_view family;
    std::array<std::u16string_view, 4> stems; ///< Regular, bold, italic, bold italic.
};

constexpr FamilyFiles kWidespreadFiles[] = {
    {u"Arial", {u"arial", u"arialbd", u"ariali", u"arialbi"}},
    {u"Arial Narrow", {u"arialn", u"arialnb", u"arialni", u"arialnbi"}},
    {u"Arial Black", {u"ariblk"}},
    {u"Arial Unicode MS", {u"arialuni"}},
    {u"Times New Roman", {u"times", u"timesbd", u"timesi", u"timesbi"}},
    {u"Courier New", {u"cour", u"courbd", u"couri", u"courbi"}},
    {u"Calibri", {u"calibri", u"calibrib", u"calibrii", u"calibriz"}},
    {u"Cambria", {u"cambria", u"cambriab", u"cambriai", u"cambriaz"}},
    {u"Georgia", {u"georgia", u"georgiab", u"georgiai", u"georgiaz"}},
    {u"Verdana", {u"verdana", u"verdanab", u"verdanai", u"verdanaz"}},
    {u"Segoe UI", {u"segoeui", u"segoeuib", u"segoeuii", u"segoeuiz"}},
    {u"Comic Sans MS", {u"comic", u"comicbd", u"comici", u"comicz"}},
    {u"Century Gothic", {u"gothic", u"gothicb", u"gothici", u"gothicbi"}},
    {u"Dutch801 Rm BT", {u"dutch", u"dutchb", u"dutchi", u"dutchbi"}},
    {u"Swis721 BT", {u"swiss", u"swissb", u"swissi", u"swissbi"}},
};

} // namespace

std::span<const std::u16string_view> familiesWithMetricsOf(std::u16string_view family) {
    // Static, because the span handed out points into these vectors. A family belongs in one
    // group, since the search stops at the first that names it.
    static const std::vector<std::u16string_view> groups[] = {
        {u"Arial", u"Liberation Sans", u"Arimo", u"Helvetica", u"Nimbus Sans", u"Swis721 BT", u"ArialMT",
         u"Arial Unicode MS", u"Arial CE", u"Arial CYR"},
        {u"Arial Narrow", u"Liberation Sans Narrow", u"Nimbus Sans Narrow", u"Helvetica Narrow"},
        {u"Times New Roman", u"Liberation Serif", u"Tinos", u"Times", u"Nimbus Roman", u"Dutch801 Rm BT",
         u"TimesNewRomanPSMT", u"Times New Roman CE", u"Times New Roman CYR"},
        {u"Courier New", u"Liberation Mono", u"Cousine", u"Courier", u"Nimbus Mono PS", u"Courier10 BT"},
        {u"Calibri", u"Carlito"},
        {u"Cambria", u"Caladea"},
        {u"Georgia", u"Gelasio"},
        {u"Verdana", u"DejaVu Sans", u"Bitstream Vera Sans"},
        {u"Segoe UI", u"Selawik"},
        {u"Comic Sans MS", u"Comic Relief"},
        {u"Century Gothic", u"URW Gothic"},
        {u"Palatino Linotype", u"Book Antiqua", u"P052"},
    };
    // The whole group comes back in its fixed order, not with the requested family first: Carlito
    // gives Calibri, then Carlito.
    for (const auto& group : groups)
        if (std::ranges::any_of(group, [&](auto member) { return equalsIgnoringCase(member, family); }))
            return group;
    return {};
}

std::optional<double> capHeightOf(std::u16string_view family) {
    // The prefixes take in the relatives too, such as Arial Narrow and Arial Black.
    if (startsWithIgnoringCase(family, u"Arial") || startsWithIgnoringCase(family, u"Helvetica") ||
        equalsIgnoringCase(family, u"Swis721 BT"))
        return 0.716;
    return equalsIgnoringCase(family, u"Courier New") ? std::optional(0.571) : std::nullopt;
}

std::optional<FaceName> faceOfWidespreadFile(std::u16string_view fileName) {
    // Without a dot, rfind gives npos and the whole name is the stem. A folder in front would stay
    // in it and prevent a match.
    const std::u16string_view stem = fileName.substr(0, fileName.rfind(u'.'));
    for (const auto& [family, stems] : kWidespreadFiles)
        for (std::size_t style = 0; style < stems.size(); ++style)
            if (!stem.empty() && equalsIgnoringCase(stems[style], stem))
                return FaceName{std::u16string(family), style % 2 == 1, style >= 2};
    return std::nullopt;
}

} // namespace sheetwright::faces

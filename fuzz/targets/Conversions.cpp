// The targets that take their input all the way to a finished PDF.
#include "formats/plotstyles/CompressedText.h"
#include "fuzz/targets/Harness.h"
#include "fuzz/targets/Targets.h"
#include "module/conversion/settings/SettingsStore.h"
#include "module/platform/folium/FoliumSession.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/objects/AcDbDictionary.h"
#include "runtime/cad/database/objects/AcDbXrecord.h"
#include "runtime/system/Check.h"
#include "tests/support/Drawing.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

namespace sheetwright::fuzz {

using namespace test;

namespace {

void convertDxfBy(const char* method, std::string_view input) {
    // A drawing is its own external reference, and chooses its options with a comment.
    placeFile(u"copy.dxf", input);
    // An option counts wherever its name stands in the input, and several can be on at once.
    const auto asks = [&](std::string_view option) { return input.find(option) != std::string_view::npos; };
    convert(input, {.noLayers = asks("--no-layers"),
                    .noForms = asks("--no-forms"),
                    .standard = asks("--pdfa") ? "pdfa" : "",
                    .method = method});
}

} // namespace

void convertDxf(std::string_view input) {
    convertDxfBy("vector", input);
}

void plotDxf(std::string_view input) {
    convertDxfBy("plot", input);
}

void convertProxyGraphics(std::string_view input) {
    const std::span bytes(reinterpret_cast<const unsigned char*>(input.data()), input.size());
    // Unsigned bytes are written as two hexadecimal digits each: 0x0A and 0xFF make 0AFF, with a
    // count of 2.
    const Entity proxy{
        "ACAD_PROXY_ENTITY",
        {{92, static_cast<int>(bytes.size())}, {310, fmt::format("{:02X}", fmt::join(bytes, ""))}}};
    convert(Drawing{}.add(proxy).add(proxy.linetype("Dashed")).dxf());
}

void convertTextCodes(std::string_view input) {
    std::string codes(input);
    // A newline would end the group's value early and make a code of the rest, so spaces take
    // their place.
    std::ranges::replace(codes, '\n', ' ');
    const Tags inColumns{{41, 30.0}, {75, 2}, {79, 1}, {48, 30.0}, {49, 5.0}, {46, 20.0}};
    // One input reaches multiline text, single-line text, a tolerance and a dimension; both kinds
    // of text come with the Outline style and without it.
    convert(Drawing{}
                .textStyle("Outline", "arial.ttf")
                .add(mtext(codes, {0, 0}, 2.5))
                .add(mtext(codes, {0, 0}, 2.5).with({{7, "Outline"}}).with(inColumns))
                .add(text(codes, {0, 0}, 2.5))
                .add(text(codes, {0, 0}, 2.5).with({{7, "Outline"}}))
                .add({"TOLERANCE", {{1, codes}}})
                .add({"DIMENSION", {{1, codes}, {13, 0.0}, {14, 10.0}}})
                .dxf());
}

void convertWithPlotStyles(std::string_view input) {
    // Input without this start is packed first, so that changes to it reach what lies behind the
    // decompression. Input with it is used as it is, which puts the packing itself to the test.
    const bool isWholeFile = input.starts_with("PIA");
    const std::string file = isWholeFile ? std::string(input) : plotstyles::compressedTextFile("CTB", input);
    // All three names get the same bytes, whatever their extension.
    for (const char16_t* name : {u"pens.ctb", u"pens.stb", u"plotter.pc3"})
        placeFile(name, file);

    const Entities entities{line({0, 0}, {50, 50}).colour(1), solid(square(20)).colour(1),
                            circle({0, 0}, 30).colour(2).linetype("Dashed"), text("A", {0, 0}, 5).colour(2)};
    // The model page names the CTB and the PC3, and the layout the STB, so one drawing refers to
    // all three.
    convert(Drawing{}
                .addAll(entities)
                .modelPage({.plotStyleTable = "pens.ctb", .device = "plotter.pc3"})
                .layout("Named", entities, {.area = PlotArea::Layout, .plotStyleTable = "pens.stb"})
                .dxf());
}

void convertWithStoredSettings(std::string_view input) {
    const auto store = [&](AcDbDatabase& database) {
        SHEETWRIGHT_CHECK(OpenFoliumSession());
        // A good set is stored first because the lookups below need its dictionary entry and
        // record, whose content the input then replaces.
        StoreSettings(database, {{u"Set", LayerSettings()}});
        // Unsigned bytes widen to one character each, so 0xE9 becomes U+00E9 and not U+FFE9.
        const std::span bytes(reinterpret_cast<const unsigned char*>(input.data()), input.size());
        const AcDbObjectId sets =
            dictionaryEntry(database.namedObjectsDictionaryId(), u"Tavenor - Sheetwright");
        objectOf<AcDbXrecord>(dictionaryEntry(sets, u"Set"))
            ->setFromRbChain({{AcDb::kDxfText, std::u16string(bytes.begin(), bytes.end())}});
        // Asking for a set that cannot be read is a failure of its own.
        if (!LoadStoredSettings(database)->front().settings)
            StoreSettings(database, {{u"Set", LayerSettings()}});
    };
    // The harness calls store once the drawing is open and before it runs the PDF command, so the
    // conversion meets the replaced record.
    convert(Drawing{}.layer("Walls").add(circle({0, 0}, 5).on("Walls")).dxf(), {.layerSet = "Set"}, store);
}

} // namespace sheetwright::fuzz

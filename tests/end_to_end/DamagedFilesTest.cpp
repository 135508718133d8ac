// Drawings that are damaged or carelessly written: what can be kept is drawn, and what was lost is told.
#include "tests/end_to_end/commands/Batches.h"
#include "tests/formats/shx/ShapeFonts.h"
#include "tests/support/Convert.h"
#include "tests/support/Images.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace sheetwright::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kLayoutStart = "  0\nLAYOUT\n";

/// A drawing with one line in the model and one text in the layout "A".
Drawing lineAndLayout() {
    return Drawing{}.add(line({0, 0}, {100, 50})).layout("A", {text("Sheet A", {50, 50}, 10)});
}

/// Inserts `text` before the first occurrence of `before`.
std::string withInserted(std::string file, std::string_view before, std::string_view text) {
    file.insert(file.find(before), text);
    return file;
}

class Damaged : public BatchTest {
protected:
    /// Converts the text as plan.dxf, into plan.pdf.
    Outcome convertText(const std::string& text, const std::string& name = "plan.dxf") const {
        return runSheetwright({"convert", inputs_.write(name, text), "-o", outputs_ / "plan.pdf"},
                              surroundings());
    }
    Pdf pdf() const { return output("plan.pdf"); }
};

TEST_F(Damaged, HeaderVariablesBeforeTheFirstSectionAreItsHeader) {
    // As a cutting table writes it: a comment, then variables with no section around them. The units say
    // millimetres, so the page measures the line as such.
    const std::string file =
        "999\nwritten by a cutting table\n  9\n$ACADVER\n  1\nAC1009\n  9\n$INSUNITS\n 70\n4\n" +
        Drawing{}.add(line({0, 0}, {100, 50})).dxf();
    const Outcome outcome = convertText(file);
    ASSERT_EQ(outcome.status, 0) << outcome;
    EXPECT_THAT(outcome.errors, HasSubstr("starts with header variables outside a section"));
    EXPECT_TRUE(pdf().page(0).hasInkAt(model(50, 25)));
}

TEST_F(Damaged, ADamagedObjectIsPassedOverToTheNextRecord) {
    // A string with a raw line break, which leaves a line where a group code belongs.
    const std::string material =
        "  0\nMATERIAL\n  5\nF1\n  1\nSteel\n  3\nBrushed\nalong the grain\n 72\n1\n";
    const Outcome outcome = convertText(withInserted(lineAndLayout().dxf(), kLayoutStart, material));
    ASSERT_EQ(outcome.status, 0) << outcome;
    EXPECT_THAT(outcome.errors,
                HasSubstr("damaged MATERIAL object passed over to the next record, with 11 lines"));
    // The layouts that follow it are all there.
    EXPECT_THAT(pageTexts(pdf()), ElementsAre("", "Sheet A"));
    EXPECT_TRUE(pdf().page(0).hasInkAt(model(50, 25)));
}

TEST_F(Damaged, DamageInTheEntitiesKeepsThoseBefore) {
    const std::string broken = "  0\nCIRCLE\n  8\n0\n 10\n0\nstray words\n";
    const Drawing drawing = Drawing{}.add(line({0, 0}, {100, 50})).add(line({0, 50}, {100, 0}));
    const std::string file = drawing.dxf();
    const std::size_t second = file.find("  0\nLINE\n", file.find("  0\nLINE\n") + 1);
    const Outcome outcome = convertText(file.substr(0, second) + broken + file.substr(second));
    ASSERT_EQ(outcome.status, 0) << outcome;
    EXPECT_THAT(outcome.errors, HasSubstr("damaged at line "));
    EXPECT_THAT(outcome.errors, HasSubstr("in a CIRCLE entity; the entities before it are drawn"));
    EXPECT_TRUE(pdf().page(0).hasInkAt(model(25, 12.5)));
    EXPECT_FALSE(pdf().page(0).hasInkAt(model(25, 37.5)));
}

TEST_F(Damaged, AConvertedDwgIsNamedWithoutLinesOfTheFileWritten) {
    // The converter takes away the first line, which makes a DWG file of a DXF file.
    saveSettings(R"(dwg-command = ["sh", "-c", 'tail -n +2 "$0" > "$1"', "{}", "{output}"])");
    const std::string broken = "  0\nCIRCLE\n  8\n0\n 10\n0\nstray words\n";
    const std::string file = lineAndLayout().dxf();
    const std::string inEntities = withInserted(file, "  0\nENDSEC\n  0\nSECTION\n  2\nOBJECTS", broken);
    Outcome outcome = convertText("AC1032\n" + inEntities, "plan.dwg");
    ASSERT_EQ(outcome.status, 0) << outcome;
    EXPECT_THAT(outcome.errors, HasSubstr("plan.dwg: the file is damaged in a CIRCLE entity;"));
    EXPECT_THAT(outcome.errors, Not(HasSubstr("line")));

    const std::string material = "  0\nMATERIAL\n  5\nF1\n  3\nBrushed\nalong the grain\n";
    outcome = convertText("AC1032\n" + withInserted(file, kLayoutStart, material), "plan.dwg");
    EXPECT_THAT(outcome.errors,
                HasSubstr("plan.dwg: damaged MATERIAL object passed over to the next record\n"));

    outcome = convertText("AC1032\nnot a drawing\n", "plan.dwg");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.errors, HasSubstr("plan.dwg: as DXF: a group code is expected here"));
}

TEST_F(Damaged, AShapeFontThatCannotBeReadIsToldWhyAndStoodIn) {
    const Shapes rings{{0, {2, 0, 0}}, {'O', {2, 0x14, 1, 10, 1, 0x40}}};
    const std::string whole = shapesFile(rings);
    // The index of a big font gives where each record starts; this one starts far beyond the end.
    constexpr std::size_t kFirstOffset = 32;
    const std::string beyond = bigFontFile(rings).replace(kFirstOffset, 2, word(0xFFFF));
    const std::pair<std::string, std::string> cases[] = {
        {whole.substr(0, whole.size() - 3), "cannot be read, as it is cut short, using"},
        {beyond, "cannot be read, as a glyph record lies beyond the end of the file, using"},
        {"Rings, as text", "cannot be read, as it is no shape font, using"},
    };
    const std::string drawing =
        Drawing{}.textStyle("Rings", "rings.shx").add(text("O", {0, 0}, 40).with({{7, "Rings"}})).dxf();
    for (const auto& [font, message] : cases) {
        inputs_.write("rings.shx", font);
        const Outcome outcome = convertText(drawing);
        ASSERT_EQ(outcome.status, 0) << outcome;
        EXPECT_THAT(outcome.errors, HasSubstr("font \"rings.shx\" " + message)) << message;
        EXPECT_EQ(pdf().page(0).text(), "O");
    }
}

TEST_F(Damaged, AReferencedFileIsReadOnlyAsFarAsItsFormatNeeds) {
    // Sparse files hold nothing on disk, and a reader that takes them whole needs all that memory.
    constexpr std::uintmax_t kGibibyte = std::uintmax_t{1} << 30;
    const auto sparse = [&](const std::string& name, std::uintmax_t size) {
        std::filesystem::resize_file(inputs_.write(name, ""), size);
        return name;
    };
    constexpr int kExternalBlock = 4;
    const Entity underlay{"PDFUNDERLAY", {{100, "AcDbUnderlayReference"}, {340, handleOf("Page")}, {280, 2}}};
    const std::pair<Drawing, std::string> cases[] = {
        {drawingWithImage(sparse("huge.png", 20 * kGibibyte)).add(image("huge.png")),
         "image \"huge.png\" not drawn: " + inputs_ / "huge.png: is too large, at 20480 MiB"},
        {drawingWithImage(sparse("large.png", kGibibyte)).add(image("large.png")),
         "image \"large.png\" not drawn: it is not a PNG"},
        {Drawing{}
             .object("PDFDEFINITION", "Page",
                     {{100, "AcDbUnderlayDefinition"}, {1, sparse("large.pdf", kGibibyte)}, {2, "1"}})
             .add(underlay),
         "underlay \"large.pdf\" not drawn: " + inputs_ / "large.pdf: is too large, at 1024 MiB"},
        {Drawing{}
             .block("X", {}, {{70, kExternalBlock}, {1, sparse("large.dxf", kGibibyte)}})
             .add(insert("X")),
         "external reference \"large.dxf\" not loaded: " + inputs_ / "large.dxf:1: a group code is expected"},
    };
    for (const auto& [drawing, warning] : cases) {
        const Outcome outcome = convertText(Drawing(drawing).add(circle({0, 0}, 10)).dxf());
        ASSERT_EQ(outcome.status, 0) << outcome;
        EXPECT_THAT(outcome.errors, HasSubstr(warning)) << warning;
        EXPECT_LT(outcome.peakMemory, 300e6) << warning;
        EXPECT_TRUE(pdf().page(0).hasInkAt(model(10, 0))) << warning;
    }
}

TEST_F(Damaged, ACutRightAfterASectionHeaderIsTold) {
    const std::string file = lineAndLayout().dxf();
    for (const char* name : {"BLOCKS", "ENTITIES", "OBJECTS"}) {
        const std::string header = std::string("  0\nSECTION\n  2\n") + name + "\n";
        const Outcome outcome = convertText(file.substr(0, file.find(header) + header.size()));
        EXPECT_THAT(outcome.errors, HasSubstr("the file is cut short")) << name;
        EXPECT_TRUE(outcome.status == 0 || outcome.errors.find("error") != std::string::npos) << name;
    }
}

} // namespace
} // namespace sheetwright::test

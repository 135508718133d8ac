/*
 * Runs the batch command as a user would and checks its exit status, its messages and the PDFs it
 * leaves. A test writes drawings into the input folder, passes them with options to one or more
 * runs, and reads the results back from the output folder or a combined file. The expected status
 * is 0 when every file converts, 1 when a file fails or the combined file cannot be placed, 2 when
 * a paper size or plot style is refused, and 130 after an interrupt. Later runs in a test often
 * write to the same names, so results are read before the next run.
 */
#include "tests/end_to_end/commands/Batches.h"

#include <fmt/core.h>

#include <csignal>
#include <filesystem>
#include <regex>
#include <thread>

namespace sheetwright::test {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST_F(BatchTest, EachSampleComesOutAsItDoesAlone) {
    SKIP_WITHOUT_CORPUS();
    // The fixed date keeps the time of the run out of the comparison, which is made byte for byte.
    const Surroundings fixedDate{.environment = {"SOURCE_DATE_EPOCH=1700000000"}};
    const Outcome outcome =
        runSheetwright(Arguments{"batch", "-o", outputs_.path()} + corpusDrawings(), fixedDate);
    ASSERT_EQ(outcome.status, 0) << outcome;

    // The output is read as one path a line, in the order of the inputs.
    std::istringstream written(outcome.output);
    for (const std::string& drawing : corpusDrawings()) {
        std::string path;
        ASSERT_TRUE(std::getline(written, path));
        // Must be read before the conversion below, which writes to the same path.
        const std::string inBatch = contentOf(path);
        ASSERT_EQ(runSheetwright({"convert", drawing, "-o", path}, fixedDate).status, 0);
        EXPECT_TRUE(contentOf(path) == inBatch) << drawing;
    }
}

TEST_F(BatchTest, BadFilesAreNamedAndStopNoOther) {
    // A folder that bears the output's name makes blocked.dxf fail at writing, not at reading.
    std::filesystem::create_directories(outputs_ / "blocked-Model.pdf");
    std::filesystem::create_directories(inputs_ / "empty");
    const Outcome outcome =
        batch({write("first.dxf", drawingWithSheets({})),
               inputs_.write("damaged.dxf", "0\nSECTION\n2\nENTITIES\nrubbish\n"),
               inputs_.write("short.dxf", "0\nSECTION\n2\nHEADER\n0\nENDSEC\n"), inputs_ / "missing.dxf",
               inputs_ / "empty", inputs_.write("plot.dwf", "A"), write("blocked.dxf", drawingWithSheets({})),
               write("last.dxf", drawingWithSheets({"A"}))});
    // Two of the eight inputs succeed, and any failure makes the status 1.
    EXPECT_EQ(outcome.status, 1);
    // A drawing with nothing but its model gives "first-Model.pdf", while one with several pages
    // gives "last.pdf". Only finished files are listed.
    EXPECT_EQ(outcome.output, outputs_ / "first-Model.pdf\n" + outputs_ / "last.pdf\n");
    // "rubbish" stands on the fifth line of damaged.dxf, where a group code is due, hence the 5.
    for (const char* line :
         {"damaged.dxf:5: ", "short.dxf:", "missing.dxf: No such file", "empty: the folder holds no",
          "plot.dwf: DWF files cannot be read", "blocked.dxf: "})
        EXPECT_THAT(outcome.errors, HasSubstr("sheetwright: error: " + inputs_ / line));
    EXPECT_THAT(outcome.errors, HasSubstr("2 converted, 6 failed"));
}

TEST_F(BatchTest, EachLineOfTheWindowCountsEveryFileOnce) {
    const std::string plan = write("plan.dxf", drawingWithSheets({"A"}));
    // Three files in all: the same plan twice, each counted for itself, and one that is missing.
    const std::string command = fmt::format("{} batch {} {} {} -o {}", builtProgram(), plan,
                                            inputs_ / "missing.dxf", plan, outputs_.path());
    // The bar shows only on a terminal.
    const Outcome outcome = runCommand({"script", "--quiet", "--return", "--command", command, "/dev/null"});
    // With --return, script passes on the status of the command it ran, so this 1 comes from the
    // batch.
    EXPECT_EQ(outcome.status, 1) << outcome;

    // The groups are the percentage, the converted, the failed and those to go, numbered from 1.
    const std::regex bar(R"((\d+)% (\d+) converted, (\d+) failed, (\d+) to go)");
    int lines = 0;
    for (std::sregex_iterator line(outcome.output.begin(), outcome.output.end(), bar), end; line != end;
         ++line, ++lines) {
        const auto number = [&](int index) { return std::stoi((*line)[index]); };
        EXPECT_EQ(number(2) + number(3) + number(4), 3) << line->str();
        // Whole-number division: one file done of three shows 33, two show 66, three show 100.
        EXPECT_EQ(number(1), (number(2) + number(3)) * 100 / 3) << line->str();
    }
    // Keeps the loop from passing on output in which the bar was never found.
    EXPECT_GE(lines, 3);
    EXPECT_THAT(outcome.output, HasSubstr("sheetwright: 2 converted, 1 failed"));
}

TEST_F(BatchTest, EachDrawingTellsOfAWarningOnceAndTheBatchEndsWithASum) {
    // The model is on all three pages, each of which is a PDF of its own.
    const Drawing drawing = Drawing{}
                                .add({"3DSOLID", {}})
                                .add({"3DSOLID", {}})
                                .add(line({0, 0}, {10, 10}))
                                .layout("A", {viewport()})
                                .layout("B", {viewport()});
    const std::string first = write("first.dxf", drawing);
    // The first drawing is given twice and counts as two, so three conversions each have their own
    // warning.
    const Outcome outcome =
        batch({first, first, write("second.dxf", drawing), inputs_ / "missing.dxf", "--per-layout"});
    EXPECT_EQ(outcome.status, 1);

    // The dot stops at the end of a line, so each match is one warning line.
    const std::regex warning("sheetwright: warning: .*");
    const auto lines = std::distance(
        std::sregex_iterator(outcome.errors.begin(), outcome.errors.end(), warning), std::sregex_iterator());
    // Three lines, not nine: the two solids show on three pages of each drawing, yet one line
    // tells of both with "(2 times)".
    EXPECT_EQ(lines, 3) << outcome;
    for (const char* drawingName : {"first.dxf", "second.dxf"})
        EXPECT_THAT(outcome.errors,
                    HasSubstr(fmt::format("warning: {}: 3-D solid, region or surface not drawn "
                                          "(2 times)\n",
                                          inputs_ / drawingName)));
    // The time taken varies, so only its form is checked. The anchor makes the sum the last line.
    const std::regex sum(R"(\nsheetwright: 3 converted, 1 failed, 3 warnings, \d+\.\d s\n$)");
    EXPECT_TRUE(std::regex_search(outcome.errors, sum)) << outcome;
}

// Names are compared without regard to case, so PLAN clashes with plan. Its next choice, "PLAN 2",
// clashes with the output of "plan 2.dxf", which leaves "PLAN 3".
TEST_F(BatchTest, EqualNamesDoNotReplaceOneAnother) {
    const Arguments inputs{write("a/plan.dxf", drawingWithSheets({"A"})),
                           write("plan 2.dxf", drawingWithSheets({"B"})),
                           write("c/PLAN.dxf", drawingWithSheets({"C"}))};
    ASSERT_EQ(batch(inputs).status, 0);
    // The list is in byte order: capitals come first, and the space in "plan 2.pdf" sorts before
    // the dot in "plan.pdf".
    EXPECT_THAT(outputs_.list(), ElementsAre("PLAN 3.pdf", "plan 2.pdf", "plan.pdf"));
    EXPECT_THAT(pageTexts(output("PLAN 3.pdf")), ElementsAre("Model", "C"));

    // A folder of its own shows that combining leaves a single file and no separate PDFs beside
    // it.
    const ScratchFolder folder;
    EXPECT_EQ(batch(inputs + Arguments{"--combine", folder / "all.pdf"}).output, folder / "all.pdf\n");
    EXPECT_THAT(folder.list(), ElementsAre("all.pdf"));
    const Pdf combined(folder / "all.pdf");
    EXPECT_TRUE(combined.isSound());
    EXPECT_EQ(combined.pageCount(), 1);
    // The document to open first is that of the first input, although "PLAN 3" sorts ahead of it.
    EXPECT_EQ(combined.catalog().getKey("/Collection").getKey("/D").getUTF8Value(), "plan");
    EXPECT_THAT(embeddedNames(combined), ElementsAre("PLAN 3", "plan", "plan 2"));
    EXPECT_THAT(pageTexts(embeddedPdf(combined, "plan 2")), ElementsAre("Model", "B"));
}

TEST_F(BatchTest, PaperAndPlotStyleHoldForEveryLayout) {
    // Both lines span 400 by 280, one around the origin and one around (210, 148.5), so that the
    // model and the sheet should fill the page alike.
    const Drawing drawing = Drawing{}
                                .layer("Red", {.colour = 1, .lineWeight = 200})
                                .add(line({-200, -140}, {200, 140}).on("Red"))
                                .layout("Sheet", {line({10, 8.5}, {410, 288.5}).on("Red")});
    ASSERT_EQ(batch({write("plan.dxf", drawing), "--paper", "a4", "--plot-style", "monochrome.ctb"}).status,
              0);
    const Pdf pdf = output("plan.pdf");
    for (const int index : {0, 1}) {
        const Page& page = pdf.page(index);
        EXPECT_THAT(page.mediaBox().max, IsAt(Point{841.89, 595.28}));
        // The middle of A4 on its side, 841.89 by 595.28 points, where both diagonals pass. The
        // monochrome table must turn their red to black there.
        EXPECT_THAT(page.colourAt({420.9, 297.6}), LooksLike(kBlack));
        const Box ink = page.picture().inkBounds();
        // The margins are alike: 20 points on the left and 841.89 - 822, about 20, on the right.
        // The tolerance of 5 leaves room for the thick line.
        EXPECT_NEAR(ink.min.x, 20, 5);
        EXPECT_NEAR(ink.max.x, 822, 5);
    }
}

TEST_F(BatchTest, APlotStyleTableIsTheOneTheUserNames) {
    const std::string builtIn = contentOf(builtProgram("../share/sheetwright/plot-styles/monochrome.ctb"));
    // The copy of the monochrome table has another name, so black ink shows that the file itself
    // was used and not a table chosen by its name.
    const std::string table = inputs_.write("tables/color.ctb", builtIn);
    const std::string plan = write("plan.dxf", Drawing{}
                                                   .layer("Red", {.colour = 1, .lineWeight = 200})
                                                   .add(line({-200, -140}, {200, 140}).on("Red")));
    // Each call converts the same plan to the same output and gives the colour at the middle of
    // the page, so the results differ by the options alone.
    const auto inkOf = [&](const Arguments& options) {
        const Outcome outcome = batch(Arguments{plan, "--paper", "a4"} + options);
        EXPECT_EQ(outcome.status, 0) << outcome;
        EXPECT_THAT(outcome.errors, Not(HasSubstr("warning:"))) << outcome;
        return output("plan-Model.pdf").page(0).colourAt({420.9, 297.6});
    };
    EXPECT_THAT(inkOf({"--plot-style", table}), LooksLike(kBlack));
    EXPECT_THAT(inkOf({"--plot-style", "color.ctb", "--plot-style-path", inputs_ / "tables"}),
                LooksLike(kBlack));
    // Red keeps about 0.3 of its 255 as grey, which gives 76. The built-in table is also found
    // under this spelling, though the message below lists it as "grayscale.ctb".
    EXPECT_THAT(inkOf({"--plot-style", "greyscale.ctb"}), LooksLike(Colour{76, 76, 76}));

    const std::pair<std::string, const char*> unusable[] = {
        {inputs_ / "tables/gone.ctb", "gone.ctb: No such file"},
        {"gone.ctb",
         R"("gone.ctb" not found in the plot-style paths; the built-in ones are acad.ctb, grayscale.ctb)"},
        {inputs_.write("tables/damaged.ctb", "PIAFILEVERSION"),
         "damaged.ctb: cannot be read as a plot style"},
        {inputs_ / "tables/folder.ctb", "folder.ctb: Is a directory"}};
    // The folder must exist before the loop, so that its case fails as a directory and not as a
    // missing file.
    std::filesystem::create_directories(inputs_ / "tables/folder.ctb");
    for (const auto& [name, message] : unusable) {
        // The plan is given twice, yet the pattern below allows only one line of errors: the table
        // is refused once for the whole batch, not once for each drawing.
        const Outcome outcome = batch({plan, plan, "--plot-style", name});
        EXPECT_EQ(outcome.status, 2) << outcome;
        EXPECT_THAT(outcome.errors, testing::MatchesRegex("sheetwright: error: [^\n]*\n"));
        EXPECT_THAT(outcome.errors, HasSubstr(message));
        EXPECT_THAT(outcome.output, IsEmpty());
    }

    // One that only the drawing names is its own affair, and the batch goes on without it.
    const Outcome named = batch({write(
        "named.dxf", Drawing{}.modelPage({.plotStyleTable = "Florida.ctb"}).add(line({0, 0}, {1, 1})))});
    EXPECT_EQ(named.status, 0);
    EXPECT_THAT(named.errors, HasSubstr(R"(plot style table "Florida.ctb" not found, plotting without it)"));
}

TEST_F(BatchTest, OptionsReachTheConversion) {
    const std::string plan = write("plan.dxf", drawingWithSheets({"A"})
                                                   .layer("Notes", {.plottable = false})
                                                   .add(text("unplotted", {0, 50}, 10).on("Notes")));
    ASSERT_EQ(batch({plan}).status, 0);
    // The layer that is not plotted is missing from the list as well as its text from the page.
    EXPECT_THAT(output("plan.pdf").layers(), ElementsAre("0"));
    EXPECT_EQ(output("plan.pdf").page(0).text(), "Model");

    // The second run turns off what a plain run would add, and its PDF is read from the same name.
    ASSERT_EQ(batch({plan, "--no-layers", "--no-bookmarks", "--no-measure", "--attach-source"}).status, 0);
    const Pdf pdf = output("plan.pdf");
    EXPECT_THAT(pdf.layers(), IsEmpty());
    EXPECT_FALSE(pdf.catalog().hasKey("/Outlines"));
    // /VP holds the viewports that carry a page's measuring scales.
    EXPECT_FALSE(pdf.page(0).object().hasKey("/VP"));
    EXPECT_THAT(embeddedNames(pdf), ElementsAre("plan.dxf"));
}

TEST_F(BatchTest, WhatCannotWorkIsRefusedBeforeAnyFile) {
    const std::string plan = write("plan.dxf", drawingWithSheets({}));
    // Bad option values end with 2, whereas a combined file that cannot be placed ends with 1. The
    // last case would otherwise write over its own input.
    const std::tuple<Arguments, int, const char*> cases[] = {
        {{"--paper", "A9"}, 2, "choose from A6, A5, A4"},
        {{"--plot-style", "a.ctb", "--plot-style", "b.ctb"}, 2, "one .ctb table"},
        {{"--combine", inputs_ / "nowhere/all.pdf"}, 1, "No such file"},
        {{"--combine", plan}, 1, "is one of the drawings"}};
    for (const auto& [options, status, message] : cases) {
        const Outcome outcome = batch(Arguments{plan} + options);
        EXPECT_EQ(outcome.status, status) << outcome;
        EXPECT_THAT(outcome.errors, HasSubstr(message));
    }
    EXPECT_THAT(outputs_.list(), IsEmpty());
}

TEST_F(BatchTest, ChosenLayoutsComeInTheirOrderOrEachInItsFile) {
    write("both.dxf", drawingWithSheets({"A", "B"}));
    write("neither.dxf", drawingWithSheets({"C"}));
    const Outcome outcome = batch({inputs_.path(), "--layout", "b", "--layout", "A"});
    EXPECT_EQ(outcome.status, 1);
    // This drawing has only its model and "C", so it fails without keeping both.dxf from being
    // converted.
    EXPECT_THAT(outcome.errors, HasSubstr("neither.dxf: the drawing has none of the chosen layouts"));
    // Pages follow the order of the options, not of the drawing, and "b" finds "B" whatever its
    // case. The model was not chosen, so it has no page.
    EXPECT_THAT(pageTexts(output("both.pdf")), ElementsAre("B", "A"));

    // A later layout does not hide the failure of an earlier one.
    std::filesystem::create_directories(outputs_ / "both-A.pdf");
    EXPECT_EQ(batch({inputs_ / "both.dxf", "--per-layout"}).status, 1);
    // The model comes before the blocked "A" and "B" comes after it; both must still be written.
    EXPECT_THAT(pageTexts(output("both-Model.pdf")), ElementsAre("Model"));
    EXPECT_THAT(pageTexts(output("both-B.pdf")), ElementsAre("B"));
}

// FileName points to a place that does not exist here, so the drawing can be found only through
// Relative_FileName, which is taken from the folder of the set.
std::string sheet(const std::string& relativePath, const std::string& layout) {
    return R"(<AcSmSheet><AcSmAcDbLayoutReference propname="Layout"><AcSmProp propname="FileName">C:\Old\x.dxf)"
           R"(</AcSmProp><AcSmProp propname="Relative_FileName">)" +
           relativePath + R"(</AcSmProp><AcSmProp propname="Name">)" + layout +
           "</AcSmProp></AcSmAcDbLayoutReference></AcSmSheet>";
}

TEST_F(BatchTest, ASheetSetGivesItsSheets) {
    write("plans/План.dxf", drawingWithSheets({"A", "B", "C"}));
    write("set/site.dxf", drawingWithSheets({"D", "E"}));
    // Sheets inside a subset count like those outside. "Site.DXF" must find site.dxf although the
    // case differs, and the backslashes must work as separators.
    const std::string sheets = sheet("..\\plans\\План.dxf", "C") + "<AcSmSubset>" +
                               sheet(".\\Site.DXF", "E") + sheet("..\\plans\\План.dxf", "A") +
                               "</AcSmSubset>";
    const auto convertSet = [&](const std::string& content) {
        // Every call writes over the same house.dst, so each case sees only its own content.
        return batch({inputs_.write("set/house.dst", "<AcSmDatabase>" + content + "</AcSmDatabase>")});
    };
    ASSERT_EQ(convertSet(sheets).status, 0);
    EXPECT_THAT(outputs_.list(), ElementsAre("site-E.pdf", "План.pdf"));
    // The set names "C" before "A", but the pages of one drawing come in the drawing's own order.
    EXPECT_THAT(pageTexts(output("План.pdf")), ElementsAre("A", "C"));

    // The content goes between the root tags: a lone "<" breaks the XML, while an empty string
    // leaves a well-formed set without sheets. In the last case three good sheets precede the
    // nameless one, so it is the fourth, and the two drawings are still converted.
    const std::pair<std::string, const char*> failures[] = {
        {"<", "house.dst: the file is not a sheet set in its XML form"},
        {"", "house.dst: the file holds no sheets"},
        {sheet("gone.dxf", "A"), "gone.dxf: No such file"},
        {sheets + "<AcSmSheet/>", "house.dst: sheet 4 names no layout of a drawing.*2 converted, 1 failed"}};
    for (const auto& [content, message] : failures) {
        const Outcome outcome = convertSet(content);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_THAT(outcome.errors, ContainsRegex(message));
    }
}

TEST_F(BatchTest, ACombinedFileKeepsTheOrderOfTheSetOrTheBatchAndOpensOnTheFirst) {
    write("plans/План.dxf", drawingWithSheets({"A", "B", "C"}));
    write("set/site.dxf", drawingWithSheets({"D", "E"}));
    const std::string set = inputs_.write(
        "set/house.dst", "<AcSmDatabase>" + sheet(".\\site.dxf", "E") + sheet("..\\plans\\План.dxf", "C") +
                             sheet("..\\plans\\План.dxf", "A") + "</AcSmDatabase>");
    // Neither expected order is alphabetical. In the first case "План" appears once, though two of
    // its sheets are named; in the second each layout is a document of its own.
    const std::pair<Arguments, std::vector<std::string>> cases[] = {
        {{set}, {"site-E", "План"}},
        {{write("z.dxf", drawingWithSheets({"A"})), write("a.dxf", drawingWithSheets({"B"})), "--per-layout"},
         {"z-Model", "z-A", "a-Model", "a-B"}}};
    for (const auto& [inputs, order] : cases) {
        const ScratchFolder folder;
        ASSERT_EQ(batch(inputs + Arguments{"--combine", folder / "all.pdf"}).status, 0);
        const Pdf combined(folder / "all.pdf");
        EXPECT_TRUE(combined.isSound());
        EXPECT_EQ(collectionOrder(combined), order);
        EXPECT_EQ(combined.catalog().getKey("/Collection").getKey("/D").getUTF8Value(), order.front());
    }
}

TEST_F(BatchTest, ACancelledBatchWritesNoCombinedFile) {
    // Enough drawings that the batch should still be at work when the signal comes.
    constexpr std::size_t kCount = 400;
    for (std::size_t number = 0; number < kCount; ++number)
        write(std::to_string(number) + ".dxf", drawingWithSheets({"A"}));
    const ScratchFolder folder;
    Process process({builtProgram(), "batch", inputs_.path(), "--combine", folder / "all.pdf"});
    // Waits until three documents lie in temporary files, so that there is something to clean up.
    // The limit of 60,000 rounds keeps a stalled run from hanging the test.
    for (int wait = 0; wait < 60'000 && process.temporaryFileCount("embedded") < 3; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    process.send(SIGINT);

    const Outcome outcome = process.wait();
    // 128 + 2, the usual status of a program ended by SIGINT.
    EXPECT_EQ(outcome.status, 130);
    EXPECT_THAT(outcome.leftovers, IsEmpty());
    EXPECT_THAT(folder.list(), IsEmpty());
}

TEST_F(BatchTest, CancellingKeepsTheFinishedFilesAndNoOther) {
    constexpr std::size_t kCount = 400;
    for (std::size_t number = 0; number < kCount; ++number)
        write(std::to_string(number) + ".dxf", drawingWithSheets({"A"}));
    Process process({builtProgram(), "batch", inputs_.path(), "-o", outputs_.path()});
    // Here the finished outputs themselves are counted, since they must outlast the interrupt.
    for (int wait = 0; wait < 60'000 && outputs_.list().size() < 3; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    process.send(SIGINT);

    const Outcome outcome = process.wait();
    EXPECT_EQ(outcome.status, 130);
    EXPECT_THAT(outcome.errors, testing::EndsWith("sheetwright: error: cancelled\n"));
    EXPECT_THAT(outcome.leftovers, IsEmpty());
    // Some files but not all 400: the signal must have come in the middle of the batch.
    EXPECT_THAT(outputs_.list().size(), AllOf(testing::Gt(0U), testing::Lt(kCount)));
    for (const std::string& name : outputs_.list()) {
        EXPECT_THAT(outcome.output, HasSubstr(outputs_ / name));
        // Both pages, the model and "A", must be there, so no half-written file is left under a
        // final name.
        EXPECT_EQ(output(name).pageCount(), 2);
    }
}

} // namespace
} // namespace sheetwright::test

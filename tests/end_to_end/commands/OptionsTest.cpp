/*
 * Runs the program on small drawings and checks the PDFs, messages and exit statuses that come
 * back. Two helpers supply the drawings: one whose pages can be told apart by width, one with
 * layers in different states, so a list of widths or layer names shows what an option chose. Tests
 * that call convert() look at the PDF alone, while those that call runSheetwright() work in a
 * ScratchFolder and also check printed paths, prompts or saved settings. In the settings tests the
 * order of the runs matters, because later ones read what earlier ones stored under the same
 * XDG_CONFIG_HOME.
 */
#include "tests/support/Convert.h"

#include <gmock/gmock.h>

namespace sheetwright::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Names = std::vector<std::string>;

/// The pages are 42, 10 and 20 centimetres wide.
Drawing threeLayouts() {
    // Model space is the first page and the layouts follow in the order they are added, so the
    // prompts of --ask number them 1, 2 and 3. The slash in "A/B" is needed by the test of output
    // names, as a file name cannot hold it.
    return Drawing{}
        .add(circle({0, 0}, 5))
        .layout("First", {circle({50, 50}, 5)}, {.width = 100, .area = PlotArea::Layout})
        .layout("A/B", {circle({50, 50}, 5)}, {.width = 200, .area = PlotArea::Layout});
}

// Turns the right edge of each media box from points into whole centimetres: 100 mm is about
// 283.46 points, which gives 10.0, and adding 0.5 before the cast rounds instead of cutting off.
// Only max.x is read, so the box is taken to start at 0.
std::vector<int> widthsOf(const Pdf& pdf) {
    std::vector<int> widths;
    for (int i = 0; i < pdf.pageCount(); ++i)
        widths.push_back(static_cast<int>(pdf.page(i).mediaBox().max.x * 2.54 / 72 + 0.5));
    return widths;
}

/// One line on each layer but "Unused".
Drawing layersInEveryState() {
    Drawing drawing;
    drawing.layer("Off", {.off = true})
        .layer("Frozen", {.frozen = true})
        .layer("Draft", {.plottable = false})
        .layer("Site|Road")
        .layer("Unused");
    double y = 0;
    // The lines lie 10 apart and do not touch, so the number of subpaths on the page tells how
    // many layers were drawn.
    for (const char* layer : {"0", "Off", "Frozen", "Draft", "Site|Road"}) {
        drawing.add(line({0, y}, {10, y}).on(layer));
        y += 10;
    }
    return drawing;
}

} // namespace

// Without options the page order is that of the drawing, but repeated --layout options set their
// own order. "a/b" finds "A/B", so the case of a name does not matter.
TEST(Options, ChooseTheLayoutsAndTheirOrder) {
    const std::pair<Arguments, std::vector<int>> cases[] = {
        {{}, {42, 10, 20}},
        {{"--no-model"}, {10, 20}},
        {{"--current-layout"}, {42}},
        {{"--layout", "a/b", "--layout", "Model"}, {20, 42}},
    };
    for (const auto& [options, widths] : cases)
        EXPECT_EQ(widthsOf(convert(threeLayouts(), options)), widths) << testing::PrintToString(options);
}

// Groups and lines are counted apart because they can differ. "Unused" is listed as a layer but
// brings no line, so the first case has three groups and two lines, while --no-layers drops the
// groups and keeps both lines. Naming a layer draws it even when it is off. The expected names are
// in alphabetical order, not in the order of declaration.
TEST(Options, ChooseTheLayersThatReachTheFile) {
    const struct {
        Arguments options;
        Names groups;
        std::size_t lines;
    } cases[] = {
        {{}, {"0", "Site|Road", "Unused"}, 2},
        {{"--no-layers"}, {}, 2},
        {{"--layer", "off"}, {"Off"}, 1},
        {{"--layer", "Off", "--no-layers"}, {}, 1},
        {{"--layer", "0", "--standard", "pdfa"}, {}, 1},
        {{"--layer-set", "in-use"}, {"0", "Draft", "Frozen", "Off", "Site|Road"}, 5},
        {{"--layer-set", "on"}, {"0", "Draft", "Frozen", "Site|Road", "Unused"}, 4},
        {{"--layer-set", "plottable"}, {"0", "Frozen", "Off", "Site|Road", "Unused"}, 4},
        {{"--layer-set", "xref"}, {"Site|Road"}, 1},
        {{"--layer-set", "frozen"}, {"Frozen"}, 1},
    };
    for (const auto& [options, groups, lines] : cases) {
        // The checks below carry no message of their own, so the trace tells which options failed.
        SCOPED_TRACE(testing::PrintToString(options));
        const Pdf pdf = convert(layersInEveryState(), options);
        EXPECT_EQ(pdf.layers(), groups);
        EXPECT_EQ(pdf.page(0).subpaths().size(), lines);
    }
}

TEST(Options, TheOutputLiesBesideTheDrawingAndIsPrinted) {
    const ScratchFolder folder;
    const std::string plan = folder.write("plan.dxf", threeLayouts().dxf());
    // The newline belongs to the expected text: the whole output is the path and a line end, with
    // nothing before or after it.
    EXPECT_EQ(runSheetwright({"convert", plan}).output, folder / "plan.pdf\n");
    // A single chosen layout adds its name to that of the drawing, with the slash turned into an
    // underscore.
    EXPECT_EQ(runSheetwright({"convert", plan, "--layout", "A/B"}).output, folder / "plan-A_B.pdf\n");
    EXPECT_THAT(folder.list(), ElementsAre("plan-A_B.pdf", "plan.dxf", "plan.pdf"));
}

TEST(Options, AskRepeatsAQuestionUntilItsAnswerFits) {
    const ScratchFolder folder;
    const std::string plan = folder.write("plan.dxf", threeLayouts().layer("Walls").dxf());
    // The answers are read line by line: "9" is refused and the layouts are asked for again, "3,
    // First" answers that, "Walls" chooses the layer and the last line names the PDF.
    const Outcome outcome = runSheetwright({"convert", plan, "--ask"},
                                           {.input = "9\n3, First\nWalls\n" + folder / "asked.pdf\n"});

    ASSERT_EQ(outcome.output, folder / "asked.pdf\n") << outcome;
    EXPECT_THAT(outcome.errors, HasSubstr("no layout \"9\""));
    const Pdf pdf(folder / "asked.pdf");
    // The pages come in the order of the answer: number 3 is "A/B", 20 wide, and then "First", 10
    // wide.
    EXPECT_THAT(widthsOf(pdf), ElementsAre(20, 10));
    EXPECT_THAT(pdf.layers(), ElementsAre("Walls"));

    // The input ends after the first answer, so the questions still open make the command fail
    // instead of falling back on defaults.
    EXPECT_EQ(runSheetwright({"convert", plan, "--ask"}, {.input = "1\n"}).status, 1);
}

TEST(Options, AskTakesNumbersAndRangesAsTheListShowsThem) {
    const ScratchFolder folder;
    const std::string plan = folder.write("plan.dxf", threeLayouts().layer("Walls").layer("Doors").dxf());
    // Commas and blanks both separate entries, and names may stand among numbers. A range may run
    // backwards: "3-1" gives pages 3, 2 and 1, so widths 20, 10 and 42.
    const std::pair<std::string, std::vector<int>> answers[] = {{"3 2", {20, 10}},
                                                                {"2-3", {10, 20}},
                                                                {"3-1", {20, 10, 42}},
                                                                {"3, 1", {20, 42}},
                                                                {"First,1 3", {10, 42, 20}}};
    for (const auto& [answer, widths] : answers) {
        const Outcome outcome = runSheetwright({"convert", plan, "--ask"},
                                               {.input = answer + "\n2-3\n" + folder / "asked.pdf\n"});
        // Each round writes the same asked.pdf, so a failed run must stop the test here. Otherwise
        // the checks below would read the PDF of the round before.
        ASSERT_EQ(outcome.status, 0) << outcome;
        EXPECT_THAT(widthsOf(Pdf(folder / "asked.pdf")), testing::ElementsAreArray(widths)) << answer;
        EXPECT_THAT(Pdf(folder / "asked.pdf").layers(), ElementsAre("Doors", "Walls")) << answer;
    }
}

TEST(Options, AskAsksAgainForAPdfThatCannotBeWritten) {
    const ScratchFolder folder;
    const std::string plan = folder.write("plan.dxf", threeLayouts().dxf());
    // The empty second line accepts what is offered for the layers. The first path fails because
    // its folder does not exist, and "~" in the second stands for HOME, which is set to the
    // scratch folder.
    const Outcome outcome = runSheetwright({"convert", plan, "--ask"},
                                           {.input = "1\n\n" + folder / "nowhere/plan.pdf\n~/plan.pdf\n",
                                            .environment = {"HOME=" + folder.path()}});
    ASSERT_EQ(outcome.status, 0) << outcome;
    EXPECT_EQ(outcome.output, folder / "plan.pdf\n");
    // The question follows directly after the error, which shows that it was put again. Both go to
    // the error stream, so the output holds just the path.
    EXPECT_THAT(outcome.errors,
                HasSubstr(folder / "nowhere/plan.pdf: No such file or directory\nPDF to write"));
    EXPECT_THAT(widthsOf(Pdf(folder / "plan.pdf")), ElementsAre(42));
}

TEST(Options, SavedDefaultsApplyUntilAnOptionSaysOtherwise) {
    const ScratchFolder folder;
    // Settings are looked up under this folder, which keeps the user's own ones out of the test.
    const Surroundings user{.environment = {"XDG_CONFIG_HOME=" + folder.path()}};
    const Arguments convert{"convert", folder.write("plan.dxf", threeLayouts().dxf()), "-o",
                            folder / "plan.pdf"};
    ASSERT_EQ(runSheetwright({"settings", "current-layout=true", "no-layers=true"}, user).status, 0);
    // A saved value is listed as a plain line, and one that still has its default is commented
    // out.
    EXPECT_THAT(runSheetwright({"settings"}, user).output,
                HasSubstr("\ncurrent-layout = true\n# no-model = false\n"));

    ASSERT_EQ(runSheetwright(convert, user).status, 0);
    EXPECT_THAT(widthsOf(Pdf(folder / "plan.pdf")), ElementsAre(42));
    EXPECT_THAT(Pdf(folder / "plan.pdf").layers(), testing::IsEmpty());

    // --layout overrules the saved current-layout, and "=false" takes back a saved switch. The
    // page is then 10 wide instead of 42, and the layer "0" is back.
    ASSERT_EQ(runSheetwright(convert + Arguments{"--layout", "First", "--no-layers=false"}, user).status, 0);
    EXPECT_THAT(widthsOf(Pdf(folder / "plan.pdf")), ElementsAre(10));
    EXPECT_THAT(Pdf(folder / "plan.pdf").layers(), ElementsAre("0"));
}

TEST(Options, HelpNamesTheCommandWhoseHelpItShows) {
    for (const char* command : {"convert", "batch", "settings"}) {
        const Outcome help = runSheetwright({"help", command});
        EXPECT_EQ(help.status, 0) << help;
        EXPECT_THAT(help.output, HasSubstr(std::string("Usage: sheetwright ") + command));
        // Both ways of asking must give the same text, letter for letter.
        EXPECT_EQ(help.output, runSheetwright({command, "--help"}).output);
    }
    EXPECT_EQ(runSheetwright({"help"}).output, runSheetwright({"--help"}).output);
}

TEST(Settings, AValueIsCheckedAsItIsSavedAndAStoredOneIsNamedWithItsLine) {
    const ScratchFolder folder;
    const Surroundings user{.environment = {"XDG_CONFIG_HOME=" + folder.path()}};
    const std::string settings = folder / "sheetwright/settings.toml";
    const std::pair<const char*, const char*> wrongs[] = {{"paper=A9", "paper cannot be \"A9\""},
                                                          {"plot-style=gone.ctb", "\"gone.ctb\" not found"},
                                                          {"plot-style=/nowhere/a.ctb", "No such file"}};
    for (const auto& [wrong, message] : wrongs) {
        const Outcome refused = runSheetwright({"settings", wrong}, user);
        EXPECT_EQ(refused.status, 2) << wrong;
        EXPECT_THAT(refused.errors, HasSubstr(message));
    }
    // Refused values leave nothing behind, not even an empty settings file or its folder.
    EXPECT_THAT(folder.list(), testing::IsEmpty());

    // A key given twice in one call collects its values into a list, in the order given.
    ASSERT_EQ(runSheetwright({"settings", "font-path=/a", "font-path=/b"}, user).status, 0);
    EXPECT_EQ(contentOf(settings), "font-path = [\"/a\", \"/b\"]\n");

    // As another program or an older version may have written it.
    const Arguments batch{"batch", folder.write("plan.dxf", threeLayouts().dxf()), "-o", folder / "out"};
    folder.write("sheetwright/settings.toml", "quiet = true\npaper = \"A9\"\n");
    const Outcome failed = runSheetwright(batch, user);
    EXPECT_EQ(failed.status, 2);
    EXPECT_THAT(failed.errors, HasSubstr(settings + ":2: paper cannot be \"A9\""));
    // An option for the same key takes the place of the wrong stored value, so the run succeeds
    // although the file is unchanged.
    EXPECT_EQ(runSheetwright(batch + Arguments{"--paper", "A4"}, user).status, 0);

    // A file that is not even TOML is shown as it is, and mended key by key.
    folder.write("sheetwright/settings.toml", "quiet = true\npaper = \"A9\nview = perhaps\n");
    const Outcome shown = runSheetwright({"settings"}, user);
    EXPECT_EQ(shown.status, 0);
    EXPECT_EQ(shown.output, "# " + settings + "\nquiet = true\npaper = \"A9\nview = perhaps\n");
    EXPECT_THAT(shown.errors, HasSubstr("warning: " + settings + ":2: "));
    ASSERT_EQ(runSheetwright({"settings", "paper=", "view="}, user).status, 0);
    EXPECT_EQ(contentOf(settings), "quiet = true\n");
    EXPECT_EQ(runSheetwright(batch, user).status, 0);
}

TEST(Console, GoesOnAfterAFailedCommandAndEndsWithItsStatus) {
    const ScratchFolder folder;
    const Outcome outcome = runSheetwright({"console", folder.write("plan.dxf", threeLayouts().dxf())},
                                           {.input = "NONSENSE\npdfmethod 2\nPDFEL _C\n_TVNR_PDF\n"});
    // The first command fails and the later ones still write the PDF, yet the status stays 1. The
    // error text is compared as a whole, so the other three lines must pass without complaint.
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.errors, "sheetwright: error: unknown command \"NONSENSE\"\n");
    EXPECT_EQ(outcome.output, folder / "plan.pdf\n");
}

} // namespace sheetwright::test

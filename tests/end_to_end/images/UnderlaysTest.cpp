/*
 * Converts drawings that refer to a page of another PDF and checks how that page shows. The
 * fixture first makes the source PDF by converting a small drawing. Each test then joins a
 * definition from drawingWith(), which names file and page, to references from underlay(), which
 * place it, and samples colours or reads the messages. Sample points are in the underlay's own
 * millimetres.
 */
#include "tests/support/Convert.h"

#include <sys/stat.h>

#include <numbers>

namespace sheetwright::test {
namespace {

using testing::HasSubstr;

constexpr double kMillimetresPerInch = 25.4;
enum UnderlayFlag { kClipped = 1, kOn = 2, kMonochrome = 4, kInverted = 16 };

class Underlays : public testing::Test {
protected:
    /// The second page is 100 mm by 80. Its left half is red; its right half is green, on the layer "Green",
    /// below a strip of blue.
    std::string makeSource() const {
        const auto block = [](Point centre, double width, double height) {
            const auto corner = [&](int x, int y) {
                return Vertex{centre.x + x * width / 2, centre.y + y * height / 2};
            };
            return solidHatch({{corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)}});
        };
        const Drawing drawing =
            Drawing{}
                .layer("Green", {.colour = 3})
                .add(circle({0, 0}, 50))
                .layout("Sheet",
                        {block({25, 40}, 50, 80).colour(1), block({75, 30}, 50, 60).on("Green"),
                         block({75, 70}, 50, 20).colour(5)},
                        {.width = 100, .height = 80, .area = PlotArea::Layout});
        return folder.write("source.pdf", convert(drawing).bytes());
    }

    /// At the origin, in its true size unless it is scaled.
    static Entity underlay(int flags = kOn, double xScale = 1) {
        // The scale counts drawing units per inch of the source page, so 25.4 makes one unit a
        // millimetre and the 100 mm page 100 units wide.
        return {"PDFUNDERLAY",
                Tags{{100, "AcDbUnderlayReference"}, {340, handleOf("Page")}} + pointTags(10, {0, 0}) +
                    Tags{{41, xScale * kMillimetresPerInch}, {42, kMillimetresPerInch}, {280, flags}}};
    }

    // The name "Page" must match the one whose handle underlay() writes in group 340. Page numbers
    // are text and count from 1.
    static Drawing drawingWith(const std::string& file, const char* page = "2") {
        return Drawing{}.object("PDFDEFINITION", "Page",
                                {{100, "AcDbUnderlayDefinition"}, {1, file}, {2, page}});
    }

    // Turns each point about the origin, where underlay() puts its corner: at 30 degrees (98, 58)
    // is sampled at about (55.9, 99.2).
    static void expectColours(const Pdf& pdf, std::initializer_list<std::pair<Point, Colour>> expected,
                              double degrees = 0) {
        const double cos = std::cos(degrees * std::numbers::pi / 180);
        const double sin = std::sin(degrees * std::numbers::pi / 180);
        for (const auto& [p, colour] : expected)
            EXPECT_THAT(pdf.page(0).colourAt(model(p.x * cos - p.y * sin, p.x * sin + p.y * cos)),
                        LooksLike(colour))
                << p;
    }

    // Must stay above source: members are initialised in order of declaration, and makeSource()
    // writes into this folder.
    ScratchFolder folder;
    const std::string source = makeSource();
};

TEST_F(Underlays, SecondPageShowsTurnedAndWithoutALayerThatIsOff) {
    const Entity turned = underlay().with({{50, 30.0}});
    expectColours(
        convert(drawingWith(source).add(turned)),
        {{{2, 2}, kRed}, {{98, 58}, kGreen}, {{98, 78}, kBlue}, {{102, 78}, kWhite}, {{98, 82}, kWhite}}, 30);
    const Tags greenOff{{1001, "UnderlayLayerOverrideData"}, {1000, "Green"}};
    expectColours(convert(drawingWith(source).add(turned.with(greenOff))),
                  {{{2, 2}, kRed}, {{75, 30}, kWhite}, {{98, 78}, kBlue}}, 30);
}

TEST_F(Underlays, PageThatItsFileTurnsShowsAsInAViewer) {
    const std::string turned = folder / "turned.pdf";
    // A clockwise turn makes the page 80 wide and 100 high. A source point (x, y) moves to (y, 100
    // - x), so blue from (98, 78) is found at (78, 2).
    runCommand({"qpdf", "--rotate=90", source, turned});
    expectColours(convert(drawingWith(turned).add(underlay())),
                  {{{2, 98}, kRed}, {{2, 2}, kGreen}, {{78, 2}, kBlue}, {{82, 2}, kWhite}});
}

TEST_F(Underlays, MirroredOneSharesTheImageOfAPlainOne) {
    const Pdf pdf = convert(drawingWith(source).add(underlay()).add(underlay(kOn, -1)));
    expectColours(pdf, {{{-25, 30}, kRed}, {{-75, 30}, kGreen}, {{75, 30}, kGreen}});
    EXPECT_EQ(pdf.objectsWith("/Subtype", "/Image").size(), 1);
}

TEST_F(Underlays, ClipFadeAndSwitches) {
    const auto converted = [&](const Entity& entity) { return convert(drawingWith(source).add(entity)); };
    // Two corners stand for a rectangle, in inches of the source page: x from 0.2 to 1.8 is 5.08
    // to 45.72 mm, which holds (25, 30) but not (75, 30).
    const Tags leftPart{{11, 0.2}, {21, 0.2}, {11, 1.8}, {21, 3.0}};
    expectColours(converted(underlay(kOn | kClipped).with(leftPart)), {{{25, 30}, kRed}, {{75, 30}, kWhite}});
    expectColours(converted(underlay(kOn | kClipped | kInverted).with(leftPart)),
                  {{{25, 30}, kWhite}, {{75, 30}, kGreen}});
    // Red has a grey value of about 0.299 * 255 = 76. A fade of 50 takes it halfway to white: (76
    // + 255) / 2 is about 166.
    expectColours(converted(underlay(kOn | kMonochrome).with({{282, 50}})), {{{25, 30}, {166, 166, 166}}});

    const Pdf off = converted(underlay(0));
    expectColours(off, {{{25, 30}, kWhite}});
    EXPECT_TRUE(off.page(0).hasInkAt(model(100, 40))) << "its frame";
}

TEST_F(Underlays, OneThatCannotBeDrawnIsNamedAndLeavesThePageWhole) {
    const std::string encrypted = folder / "encrypted.pdf";
    runCommand({"qpdf", "--encrypt", "user", "owner", "256", "--", source, encrypted});
    ::mkfifo((folder / "pipe.pdf").c_str(), 0600);
    // Opening a pipe that nobody writes to blocks, so the kind of file has to be checked before it
    // is opened, or this test would hang.
    const std::tuple<std::string, const char*, std::string> cases[] = {
        {encrypted, "2", "it is encrypted"},
        {source, "3", "it has no page 3"},
        {folder / "missing.pdf", "1", "the file was not found"},
        {folder / "pipe.pdf", "1", "it is not a regular file"},
        {folder.write("damaged.pdf", "%PDF-1.4"), "1", "it is damaged"}};
    for (const auto& [file, page, reason] : cases) {
        const Pdf pdf = convert(drawingWith(file, page).add(underlay()).add(line({-90, 0}, {-10, 0})));
        EXPECT_THAT(pdf.messages, HasSubstr("underlay \"" + file + "\" not drawn: " + reason));
        // A single line break: the reason is reported once and nothing else with it.
        EXPECT_EQ(std::ranges::count(pdf.messages, '\n'), 1) << pdf.messages;
        EXPECT_TRUE(pdf.page(0).hasInkAt(model(-50, 0)));
    }
}

} // namespace
} // namespace sheetwright::test

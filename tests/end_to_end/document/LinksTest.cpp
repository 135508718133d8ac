/*
 * Checks that hyperlinks of a drawing arrive in the PDF as link annotations with the right box and
 * target. linksOf() collects the annotations of a page, expectBox() checks where they lie, and
 * fileOf() and addressOf() read the two kinds of target, files and web addresses. The tests rely
 * on the annotations coming in the order of the entities, as they pick them by index. Links that a
 * standard or the plot method cannot keep are checked through the messages instead.
 */
#include "tests/support/Convert.h"

#include <gmock/gmock.h>

namespace sheetwright::test {

namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using Links = std::vector<QPDFObjectHandle>;

Entity linkedCircle(const std::string& target, const std::string& subLocation = {}) {
    return circle({0, 0}, 10).linkedTo(target, subLocation);
}

Links linksOf(const Pdf& pdf, int page = 0) {
    // A page without links has no /Annots. qpdf then returns a null object, which is no array, and
    // the result is empty.
    QPDFObjectHandle list = pdf.page(page).object().getKey("/Annots");
    return list.isArray() ? list.getArrayAsVector() : Links();
}

void expectBox(QPDFObjectHandle link, Point min, Point max) {
    const auto rect = link.getKey("/Rect").getArrayAsRectangle();
    EXPECT_THAT((Point{rect.llx, rect.lly}), IsAt(min));
    EXPECT_THAT((Point{rect.urx, rect.ury}), IsAt(max));
}

std::string fileOf(QPDFObjectHandle link) {
    QPDFObjectHandle action = link.getKey("/A");
    EXPECT_EQ(action.getKey("/S").getName(), "/Launch");
    return action.getKey("/F").getKey("/UF").getUTF8Value();
}

std::string addressOf(QPDFObjectHandle link) {
    // An address is read as raw bytes, unlike the file path above, which is a text string.
    return link.getKey("/A").getKey("/URI").getStringValue();
}

TEST(Links, LeadToTheWebToFilesAndToLayouts) {
    const Drawing drawing =
        Drawing{}
            .layer("Walls")
            .layout("Sheet", {circle({50, 50}, 5)})
            .addAll({linkedCircle("https://example.org/план").on("Walls"),
                     linkedCircle("Docs\\Ведомость.txt"), linkedCircle("\\\\server\\share\\a.dwg"),
                     linkedCircle("", ",sheet")});
    const Pdf pdf = convert(drawing);
    Links links = linksOf(pdf);
    // Stops the test if a link is missing, because the indexes below would reach past the end.
    ASSERT_EQ(links.size(), 4U);
    expectBox(links[0], model(-10, -10), model(10, 10));
    EXPECT_EQ(addressOf(links[0]), "https://example.org/план");
    // The link carries the layer of its entity, so it goes away when "Walls" is switched off.
    EXPECT_EQ(links[0].getKey("/OC").getKey("/Name").getUTF8Value(), "Walls");
    // The PDF is written into a folder beside the drawing's.
    EXPECT_THAT(fileOf(links[1]), MatchesRegex("\\.\\./[^/]+/Docs/Ведомость\\.txt"));
    // A network path turns its backslashes into slashes, and the double one at the front becomes a
    // single one.
    EXPECT_EQ(fileOf(links[2]), "/server/share/a.dwg");
    // The part after the comma names a layout. ",sheet" finds "Sheet" whatever its case, and the
    // link leads to that page.
    EXPECT_TRUE(links[3].getKey("/A").getKey("/D").getArrayItem(0).isSameObjectAs(pdf.page(1).object()));

    // With "Sheet" not converted there is no page to lead to, so the link falls back on the
    // drawing file.
    EXPECT_THAT(fileOf(linksOf(convert(drawing, {"--layout", "Model"})).at(3)), EndsWith(".dxf"));
    EXPECT_TRUE(linksOf(convert(drawing, {"--no-links"})).empty());

    const Pdf archival = convert(drawing, {"--standard", "pdfa"});
    // The web address and the link to the page remain, and the two links to files are dropped.
    EXPECT_EQ(linksOf(archival).size(), 2U);
    EXPECT_THAT(archival.messages, HasSubstr("link to a file left out"));
}

// The plot gives each letter of a text the text's link, and each page that shows a text gives it one too.
TEST(Links, OneLeftOutCountsOnceHoweverManyLettersAndPagesCarryIt) {
    // The two texts have 14 letters between them and can show on the model page and in a viewport,
    // yet the message must count 2, one for each text.
    const Drawing drawing =
        Drawing{}
            .addAll({text("Schedule", {-20, 20}, 5).linkedTo("Docs\\schedule.txt"),
                     text("Legend", {-20, 0}, 5).linkedTo("Docs\\legend.txt")})
            .layout("Sheet", {viewport(), viewport({.centre = {100, 100}, .width = 50, .height = 50})});
    for (const char* method : {"vector", "plot"}) {
        const Pdf archival = convert(drawing, {"--standard", "pdfa", "--method", method});
        EXPECT_THAT(archival.messages, HasSubstr("link to a file left out, as PDF/A-1 demands (2 times)\n"))
            << method;
    }
}

// Only the letters of a plotted text carry a link, so the plot tells of every other linked entity, once.
TEST(Links, LeftOutOfAPlottedPageAreToldOf) {
    // The plot leaves out the links of the circle, of the circle inside "Mark" and of the second
    // reference. That makes three, although "Mark" is placed twice.
    const Drawing drawing = Drawing{}
                                .block("Mark", {linkedCircle("https://example.org/mark")})
                                .addAll({linkedCircle("https://example.org"), insert("Mark"),
                                         insert("Mark", {{50, 0}}).linkedTo("https://example.org/reference"),
                                         text("Plan", {-20, 20}, 5).linkedTo("https://example.org/plan")});
    const std::string leftOut = "link of an entity that is not text left out of a plotted page";

    const Pdf plotted = convert(drawing, {"--method", "plot"});
    // One link for each letter of "Plan".
    EXPECT_EQ(linksOf(plotted).size(), 4U);
    EXPECT_THAT(plotted.messages, HasSubstr(leftOut + " (3 times)\n"));
    EXPECT_THAT(convert(drawing, {"--method", "vector"}).messages, Not(HasSubstr(leftOut)));
    // Links that were not wanted are not reported as lost.
    EXPECT_THAT(convert(drawing, {"--method", "plot", "--no-links"}).messages, Not(HasSubstr(leftOut)));
}

TEST(Links, FollowTheHyperlinkBase) {
    const auto withBase = [](const std::string& base) {
        return Drawing{}.variable("$HYPERLINKBASE", {{1, base}}).add(linkedCircle("site/plan.dwg"));
    };
    // A base that ends in a backslash is a folder. Without it, the last part counts as a file name
    // and is replaced, so "Ref" disappears from the path.
    EXPECT_EQ(fileOf(linksOf(convert(withBase("D:\\Ref\\"))).at(0)), "/D/Ref/site/plan.dwg");
    EXPECT_EQ(fileOf(linksOf(convert(withBase("D:\\Ref"))).at(0)), "/D/site/plan.dwg");

    const Pdf web = convert(withBase("https://example.org/a/"));
    // With a web base the link stays relative and the catalog holds the base.
    EXPECT_EQ(addressOf(linksOf(web).at(0)), "site/plan.dwg");
    EXPECT_EQ(web.catalog().getKey("/URI").getKey("/Base").getStringValue(), "https://example.org/a/");
    // Without properties the base is not written, so the link has to hold the full address itself.
    EXPECT_EQ(addressOf(linksOf(convert(withBase("https://example.org/a/"), {"--no-properties"})).at(0)),
              "https://example.org/a/site/plan.dwg");
}

TEST(Links, CoverEveryPlacementOfABlock) {
    const Pdf pdf = convert(Drawing{}
                                .block("Inner", {linkedCircle("https://example.org")})
                                .block("Outer", {insert("Inner")})
                                .addAll({insert("Outer"), insert("Outer", {{100, 0}, 90})}));
    const Links links = linksOf(pdf);
    ASSERT_EQ(links.size(), 2U);
    // The link sits two blocks deep and still gets one box for each placement of "Outer". Turning
    // the second by 90 degrees leaves the circle's box the same size, centred on 100.
    expectBox(links[0], model(-10, -10), model(10, 10));
    expectBox(links[1], model(90, -10), model(110, 10));
}

TEST(Links, AreCutToThePageAndNeverFlat) {
    // Group 10 is a point on the line and 11 its direction, so it runs through the origin at 45
    // degrees without end.
    const Entity constructionLine{"XLINE",
                                  Tags{{100, "AcDbXline"}} + pointTags(10, {0, 0}) + pointTags(11, {1, 1})};
    const Pdf pdf =
        convert(Drawing{}.addAll({constructionLine, line({0, 0}, {1e7, 0}).linkedTo("https://example.org"),
                                  circle({5000, 0}, 1).linkedTo("https://example.org/elsewhere")}));
    const Links links = linksOf(pdf);
    // The circle at 5000 lies off the page and gets no link.
    ASSERT_EQ(links.size(), 1U);
    const Point start = model(0, 0);
    // The long line is cut at the right edge of the page, 420 mm. A level line has a box without
    // height, which nobody could click, so it is widened by 1 to either side.
    expectBox(links[0], {start.x, start.y - 1}, {paper(420, 0).x, start.y + 1});
}

} // namespace

} // namespace sheetwright::test

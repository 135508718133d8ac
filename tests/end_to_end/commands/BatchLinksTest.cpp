/*
 * Converts drawings that link to one another in one batch and checks where the links of the
 * resulting PDFs lead. The fixture writes a source whose five links cover a known layout, a whole
 * drawing, an unknown layout, a drawing outside the batch and a file of another kind. Each test
 * runs the batch into separate files and into one combined file, then compares the links,
 * flattened to short strings, with the expected list in order.
 */
#include "tests/end_to_end/commands/Batches.h"
#include "tests/support/Preflight.h"

namespace sheetwright::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Each link of the first page as its action, its file and its page: "/GoToR plan.pdf 2".
std::vector<std::string> linkTargetsOf(const Pdf& pdf) {
    QPDFObjectHandle page = pdf.page(0).object();
    EXPECT_THAT(page.getKey("/PieceInfo").getKeys(), ElementsAre("/KVRT"));
    std::vector<std::string> links;
    for (QPDFObjectHandle link : page.hasKey("/Annots") ? page.getKey("/Annots").getArrayAsVector()
                                                        : std::vector<QPDFObjectHandle>()) {
        QPDFObjectHandle action = link.getKey("/A");
        // An embedded target is named by /N in the nested /T step; the other actions name a file
        // in /F.
        QPDFObjectHandle file = action.hasKey("/T") ? action.getKey("/T").getKey("/T").getKey("/N")
                                                    : action.getKey("/F").getKey("/UF");
        const std::string path = file.getUTF8Value();
        // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept. A
        // /Launch has no /D and so shows no page.
        links.push_back(action.getKey("/S").getName() + " " + path.substr(path.rfind('/') + 1) +
                        (action.hasKey("/D") ? " " + action.getKey("/D").getArrayItem(0).unparse() : ""));
    }
    return links;
}

class BatchLinks : public BatchTest {
protected:
    static Entity link(const std::string& target, const std::string& subLocation = {}) {
        return circle({0, 0}, 10).linkedTo(target, subLocation);
    }

    // The first link has backslashes and a lower-case layout name, yet must reach "Лист", which is
    // page 2 after the model (0) and "A" (1).
    const std::string source_ = write(
        "a/index.dxf", drawingWithSheets({"Own"}).addAll(
                           {link("..\\b\\План.dxf", ",лист"), link("../b/План.dxf"),
                            link("../b/План.dxf", ",Gone"), link("other.dxf", ",A"), link("notes.txt")}));
    const std::string target_ = write("a/../b/План.dxf", drawingWithSheets({"A", "Лист"}));
};

TEST_F(BatchLinks, ReachTheirPagesWhicheverDrawingComesFirst) {
    for (const Arguments& order : {Arguments{source_, target_}, Arguments{target_, source_}}) {
        ASSERT_EQ(batch(order).status, 0);
        EXPECT_TRUE(output("index.pdf").isSound());
        EXPECT_THAT(linkTargetsOf(output("index.pdf")),
                    ElementsAre("/GoToR План.pdf 2", "/GoToR План.pdf 0", "/Launch План.pdf",
                                "/Launch other.dxf", "/Launch notes.txt"));

        // In the combined file the targets are embedded, so the names lose ".pdf", and the link to
        // the unknown layout goes to page 0 instead of launching the file.
        ASSERT_EQ(batch(order + Arguments{"--combine", outputs_ / "all.pdf"}).status, 0);
        EXPECT_THAT(linkTargetsOf(embeddedPdf(output("all.pdf"), "index")),
                    ElementsAre("/GoToE План 2", "/GoToE План 0", "/GoToE План 0", "/Launch other.dxf",
                                "/Launch notes.txt"));
    }
}

TEST_F(BatchLinks, FindALayoutInItsOwnFile) {
    const std::string plan = write("plan.dxf", drawingWithSheets({"A", "B"}).add(link("", ",B")));
    ASSERT_EQ(batch({plan, "--per-layout"}).status, 0);
    // An empty target means the drawing itself. With a file for each layout, "B" is page 0 of
    // another PDF.
    EXPECT_THAT(linkTargetsOf(output("plan-Model.pdf")), ElementsAre("/GoToR plan-B.pdf 0"));
    ASSERT_EQ(batch({plan, "--per-layout", "--combine", outputs_ / "all.pdf"}).status, 0);
    EXPECT_THAT(linkTargetsOf(embeddedPdf(output("all.pdf"), "plan-Model")), ElementsAre("/GoToE plan-B 0"));
}

TEST_F(BatchLinks, KeepWithinPdfA) {
    const Outcome outcome = batch({source_, target_, "--standard", "pdfa"});
    EXPECT_THAT(outcome.errors, HasSubstr("link to a file left out"));
    // Of the five links only the two with a known page stay; the three that would be /Launch are
    // left out.
    EXPECT_THAT(linkTargetsOf(output("index.pdf")), ElementsAre("/GoToR План.pdf 2", "/GoToR План.pdf 0"));
    EXPECT_TRUE(isValidPdfA(output("index.pdf")));

    ASSERT_EQ(batch({target_, source_, "--standard", "pdfa", "--combine", outputs_ / "all.pdf"}).status, 0);
    // Here even the links to embedded files are left out.
    EXPECT_THAT(linkTargetsOf(embeddedPdf(output("all.pdf"), "index")), IsEmpty());
}

} // namespace
} // namespace sheetwright::test

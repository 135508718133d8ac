/*
 * Checks conversions that read the drawing from standard input or write the PDF to standard
 * output. The measure is the PDF that namedConversion() makes from a named file, and
 * expectOnlyThePdf() demands the same bytes from the stream. That comparison holds only if both
 * runs get the same date, so both take their environment from kFixedDate. The remaining tests
 * cover a terminal as the output and the name that messages give to standard input.
 */
#include "tests/support/Convert.h"

#include <gmock/gmock.h>

namespace sheetwright::test {
namespace {

using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

// The creation date comes from this variable instead of the clock. Without it, two runs a second
// apart could differ in their bytes.
const Surroundings kFixedDate{.environment = {"SOURCE_DATE_EPOCH=1700000000"}};

Surroundings fedWith(std::string input) {
    // Starts from a copy of the fixed date, so that a streamed run stays comparable with a named
    // one.
    Surroundings surroundings = kFixedDate;
    surroundings.input = std::move(input);
    return surroundings;
}

/// The bytes of the PDF that the drawing gives under its own name.
std::string namedConversion(const std::string& drawing, const ScratchFolder& folder) {
    const Outcome outcome = runSheetwright({"convert", drawing, "-o", folder / "named.pdf"}, kFixedDate);
    EXPECT_EQ(outcome.status, 0) << outcome;
    return contentOf(folder / "named.pdf");
}

void expectOnlyThePdf(const Outcome& outcome, const std::string& pdf) {
    EXPECT_EQ(outcome.status, 0) << outcome;
    EXPECT_THAT(outcome.output, StartsWith("%PDF-"));
    EXPECT_THAT(outcome.output, EndsWith("%%EOF\n"));
    // Compared inside EXPECT_TRUE, so a failure prints the short message and not two whole PDFs.
    EXPECT_TRUE(outcome.output == pdf) << "the streamed PDF differs from the named one";
}

} // namespace

TEST(Streams, ADrawingThroughStandardInputAndOutputGivesTheBytesOfANamedOne) {
    const ScratchFolder folder;
    // A link to a file beside the drawing stays one: both streams are taken to lie in the current folder.
    const Drawing drawing =
        Drawing{}.add(text("Plan", {0, 0}, 5).linkedTo("details.pdf")).layout("Sheet", {circle({50, 50}, 5)});
    const std::string dxf = drawing.dxf();
    const std::string plan = folder.write("plan.dxf", dxf);
    const std::string named = namedConversion(plan, folder);

    const Outcome streamed = runSheetwright({"convert", "-", "-o", "-"}, fedWith(dxf));
    expectOnlyThePdf(streamed, named);
    EXPECT_THAT(streamed.errors, testing::Not(testing::HasSubstr(".pdf")));
    // The streamed bytes go into a file so that they can be opened as a PDF, which is why the list
    // at the end holds streamed.pdf.
    const Pdf pdf(folder.write("streamed.pdf", streamed.output));
    QPDFObjectHandle link = pdf.page(0).object().getKey("/Annots").getArrayItem(0);
    EXPECT_EQ(link.getKey("/A").getKey("/F").getKey("/UF").getUTF8Value(), "details.pdf");
    // Without -o, a drawing that has no name of its own has no folder to be written beside.
    expectOnlyThePdf(runSheetwright({"convert", "-"}, fedWith(dxf)), named);
    EXPECT_THAT(folder.list(), testing::ElementsAre("named.pdf", "plan.dxf", "streamed.pdf"));
}

TEST(Streams, StandardOutputByAnyNameGetsThePdfAndNeverItsPath) {
    const ScratchFolder folder;
    const std::string plan = folder.write("plan.dxf", Drawing{}.add(circle({0, 0}, 5)).dxf());
    const std::string named = namedConversion(plan, folder);
    for (const char* output : {"-", "/dev/stdout", "/proc/self/fd/1"})
        expectOnlyThePdf(runSheetwright({"convert", plan, "-o", output}, kFixedDate), named);
    // No file named "-" or the like may appear beside the drawing.
    EXPECT_THAT(folder.list(), testing::ElementsAre("named.pdf", "plan.dxf"));
}

TEST(Streams, APdfIsNotWrittenIntoATerminal) {
    const ScratchFolder folder;
    const std::string plan = folder.write("plan.dxf", Drawing{}.add(circle({0, 0}, 5)).dxf());
    // The script command runs the program on a pseudo-terminal, and --return hands on its exit
    // status, so the 2 below is the program's own. A terminal mixes both streams, which is why the
    // error is looked for in the output.
    const Outcome outcome = runCommand({"script", "--quiet", "--return", "--command",
                                        builtProgram() + " convert " + plan + " -o -", "/dev/null"});
    EXPECT_EQ(outcome.status, 2) << outcome;
    EXPECT_THAT(outcome.output, testing::HasSubstr("-o - would write the PDF to the terminal"));
    EXPECT_THAT(outcome.output, testing::Not(testing::HasSubstr("%PDF")));
}

TEST(Streams, ABinaryDrawingCanComeThroughStandardInput) {
    SKIP_WITHOUT_CORPUS();
    const ScratchFolder folder;
    const std::string drawing = corpusFile("drawings/hyperlink-binary.dxf");
    // A binary DXF holds zero bytes and bytes that look like line ends, so it converts alike only
    // if the input arrives unaltered.
    expectOnlyThePdf(runSheetwright({"convert", "-", "-o", "-"}, fedWith(contentOf(drawing))),
                     namedConversion(drawing, folder));
}

TEST(Streams, WarningsAndErrorsNameStandardInput) {
    // The solid cannot be drawn and causes the warning, while the line gives the page something to
    // show.
    const std::string dxf = Drawing{}.add({"3DSOLID", {}}).add(line({0, 0}, {1, 1})).dxf();
    const Outcome warned = runSheetwright({"convert", "-", "-o", "-"}, fedWith(dxf));
    EXPECT_EQ(warned.errors,
              "sheetwright: warning: standard input: 3-D solid, region or surface not drawn\n");

    const Outcome failed =
        runSheetwright({"convert", "-", "-o", "-"}, fedWith("0\nSECTION\n2\nENTITIES\nrubbish\n"));
    EXPECT_EQ(failed.status, 1);
    EXPECT_THAT(failed.errors, StartsWith("sheetwright: error: standard input:5: "));
    // A failed conversion must not leave the start of a PDF in the stream.
    EXPECT_THAT(failed.output, IsEmpty());
}

} // namespace sheetwright::test

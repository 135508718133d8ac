#include "tests/support/Convert.h"

namespace sheetwright::test {

TEST(Corpus, EveryDrawingGivesASoundPdfWithInk) {
    SKIP_WITHOUT_CORPUS();
    for (const std::string& drawing : corpusDrawings()) {
        SCOPED_TRACE(drawing);
        const Pdf pdf = convertFile(drawing);
        EXPECT_TRUE(pdf.isSound());

        // The model has a page even when all is drawn on the sheets.
        const int first = pdf.messages.find("\"Model\" shows nothing") == std::string::npos ? 0 : 1;
        EXPECT_FALSE(pdf.page(first).picture(20).inkBounds().isEmpty());
    }
}

} // namespace sheetwright::test

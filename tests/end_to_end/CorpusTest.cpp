#include "tests/support/Convert.h"

namespace sheetwright::test {

TEST(Corpus, EveryDrawingGivesASoundPdfWithSomethingOnEveryPage) {
    SKIP_WITHOUT_CORPUS();
    for (const std::string& drawing : corpusDrawings()) {
        SCOPED_TRACE(drawing);
        const Pdf pdf = convertFile(drawing);
        EXPECT_TRUE(pdf.isSound());
        for (int page = 0; page < pdf.pageCount(); ++page)
            EXPECT_FALSE(pdf.page(page).picture(20).inkBounds().isEmpty()) << "page " << page;
    }
}

} // namespace sheetwright::test

/*
 * Converts each corpus drawing by the default route and by plotting, and compares a text of the
 * whole database before and after. One Runtime serves all drawings of a route, so each document is
 * closed before the next is opened.
 */
#include "app/Runtime.h"
#include "runtime/cad/editor/CommandLine.h"
#include "tests/runtime/cad/database/DatabaseContents.h"
#include "tests/support/Files.h"

#include <gtest/gtest.h>

namespace sheetwright::test {

TEST(UnchangedDrawing, EverySampleIsAsItWasAfterEitherRouteWithNothingLeftOpen) {
    SKIP_WITHOUT_CORPUS();
    const ScratchFolder folder;
    for (const std::string method : {"", "plot"}) {
        const Runtime runtime({.output = folder / "plan.pdf", .method = method});
        for (const std::string& path : corpusDrawings()) {
            SCOPED_TRACE(path + " " + method);
            AcApDocument& document = runtime.openDrawing(path);
            AcDbDatabase& database = *document.database();
            const std::string before = contentsOf(database);
            EXPECT_EQ(runCommandLine(u"PDF"), CommandOutcome::Succeeded);
            // An object left open would mean that the command did not close what it opened.
            EXPECT_EQ(database.numOpenObjects(), 0u);
            EXPECT_EQ(contentsOf(database), before);
            acDocManagerPtr()->closeDocument(document);
        }
    }
}

} // namespace sheetwright::test

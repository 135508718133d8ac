/*
 * Runs PDFBox's command-line validator on the scratch copy of the PDF and turns its exit status
 * into a test result.
 */
#include "tests/support/Preflight.h"

#include "tests/support/Pdf.h"
#include "tests/support/Process.h"

namespace sheetwright::test {

testing::AssertionResult isValidPdfA(const Pdf& pdf) {
    std::string classPath;
    // Each jar brings its own colon, the separator of class path entries.
    for (const char* jar :
         {"preflight", "xmpbox", "pdfbox2", "fontbox2", "commons-logging", "javax.activation", "jaxb-api"})
        classPath += std::string("/usr/share/java/") + jar + ".jar:";
    const Outcome outcome =
        runCommand({"java", "-cp", classPath, "org.apache.pdfbox.preflight.Validator_A1b", pdf.path()});
    return outcome.status == 0 ? testing::AssertionSuccess() : testing::AssertionFailure() << outcome;
}

} // namespace sheetwright::test

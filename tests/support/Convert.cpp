/*
 * Runs the program on a drawing file and reads back the PDF together with the error messages; a
 * drawing built in memory is first written to a scratch folder, which lasts until that run is
 * over.
 */
#include "tests/support/Convert.h"

#include <stdexcept>

namespace sheetwright::test {

Pdf convertFile(const std::string& drawing, const Arguments& options) {
    const ScratchFolder folder;
    const std::string output = folder / "converted.pdf";
    const Outcome outcome = runSheetwright(Arguments{"convert", drawing, "-o", output} + options);
    if (outcome.status != 0)
        throw std::runtime_error("the conversion failed with " + testing::PrintToString(outcome));
    // Unlike a failed run, leftovers only fail the test, and the PDF is still returned.
    EXPECT_THAT(outcome.leftovers, testing::IsEmpty());

    Pdf pdf(output);
    pdf.messages = outcome.errors;
    return pdf;
}

Pdf convert(const Drawing& drawing, const Arguments& options) {
    const ScratchFolder folder;
    return convertFile(folder.write("drawing.dxf", drawing.dxf()), options);
}

} // namespace sheetwright::test

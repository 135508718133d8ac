/*
 * Runs the batch command with settings and output in scratch folders, and reads the resulting PDFs
 * back through qpdf. A test saves its settings before the run they are meant for, because the
 * program reads them from the folder that the environment names. The free functions take an open
 * PDF and give plain lists of names or texts, which tests can compare directly.
 */
#include "tests/end_to_end/commands/Batches.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFEmbeddedFileDocumentHelper.hh>

#include <algorithm>

namespace sheetwright::test {

void BatchTest::saveSettings(const std::string& text) const {
    settings_.write("sheetwright/settings.toml", text);
}

// The variable names the parent folder, under which saveSettings writes sheetwright/settings.toml.
Surroundings BatchTest::surroundings() const {
    return {.environment = {"XDG_CONFIG_HOME=" + settings_.path()}};
}

Outcome BatchTest::batch(const Arguments& arguments) const {
    // A combined file names its own place.
    const bool combines = std::ranges::count(arguments, "--combine") > 0;
    // The program refuses -o beside --combine with status 2, so the folder is given only without
    // it.
    const Outcome outcome = runSheetwright(
        (combines ? Arguments{"batch"} : Arguments{"batch", "-o", outputs_.path()}) + arguments,
        surroundings());
    EXPECT_THAT(outcome.leftovers, testing::IsEmpty());
    return outcome;
}

Drawing drawingWithSheets(const std::vector<std::string>& names) {
    Drawing drawing;
    drawing.add(text("Model", {0, 0}, 10));
    for (const std::string& name : names)
        drawing.layout(name, {text(name, {50, 50}, 10)});
    return drawing;
}

std::vector<std::string> pageTexts(const Pdf& pdf) {
    std::vector<std::string> texts;
    for (int page = 0; page < pdf.pageCount(); ++page)
        texts.push_back(pdf.page(page).text());
    return texts;
}

std::vector<std::string> embeddedNames(const Pdf& pdf) {
    std::vector<std::string> names;
    for (const auto& [name, file] : QPDFEmbeddedFileDocumentHelper(pdf.document()).getEmbeddedFiles())
        names.push_back(name);
    return names;
}

// The sort entry names a field, and each file holds its own number under that field. Files
// numbered 2 for A and 1 for B come out as B, A; equal numbers fall back to the order of the keys.
std::vector<std::string> collectionOrder(const Pdf& pdf) {
    QPDFObjectHandle sort = pdf.catalog().getKey("/Collection").getKey("/Sort");
    const std::string field = sort.getKey("/S").getName();
    std::vector<std::pair<double, std::string>> entries;
    for (const auto& [name, file] : QPDFEmbeddedFileDocumentHelper(pdf.document()).getEmbeddedFiles())
        entries.emplace_back(file->getObjectHandle().getKey("/CI").getKey(field).getNumericValue(), name);
    std::ranges::sort(entries);
    std::vector<std::string> names;
    for (const auto& entry : entries)
        names.push_back(entry.second);
    return names;
}

Pdf embeddedPdf(const Pdf& pdf, const std::string& name) {
    const auto file = QPDFEmbeddedFileDocumentHelper(pdf.document()).getEmbeddedFiles().at(name);
    EXPECT_EQ(file->getFilename(), name + ".pdf");
    QPDFObjectHandle stream = file->getEmbeddedFileStream();
    const auto data = stream.getStreamData();
    EXPECT_EQ(stream.getDict().getKey("/Params").getKey("/Size").getUIntValue(), data->getSize());
    // The length is passed along because PDF data may hold zero bytes, at which a plain C string
    // would end.
    return Pdf(
        ScratchFolder().write("embedded.pdf", {reinterpret_cast<char*>(data->getBuffer()), data->getSize()}));
}

} // namespace sheetwright::test

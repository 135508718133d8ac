// Writing a document to its file.

#include "runtime/folium/core/Tables.h"
#include "runtime/folium/document/ArchivalLimits.h"
#include "runtime/folium/document/Document.h"
#include "runtime/folium/document/Metadata.h"
#include "runtime/folium/document/Security.h"
#include "runtime/folium/document/WritableNames.h"
#include "runtime/system/files/Files.h"
#include "runtime/system/files/OutputFile.h"

#include <qpdf/Pipeline.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>

namespace sheetwright::folium {

namespace {

// The writer also writes from destructors, where an exception would end the program, so a failure is held
// back.
class FileSink : public Pipeline {
public:
    explicit FileSink(const FilePath& path) : Pipeline("output file", nullptr), file_(path.native) {}

    void write(const unsigned char* data, std::size_t size) override {
        try {
            if (!failure_)
                file_.write({reinterpret_cast<const char*>(data), size});
        } catch (...) {
            failure_ = std::current_exception();
        }
    }
    void finish() override {}

    void commit() {
        if (failure_)
            std::rethrow_exception(failure_);
        file_.commit();
    }

private:
    OutputFile file_;
    std::exception_ptr failure_;
};

void chooseSyntax(QPDFWriter& writer, const Document& doc, const SaveParametersRecord& parameters) {
    const bool compact = parameters.format == SaveFormat::Compact;
    const PdfVersion version =
        std::max({doc.version(), parameters.version, compact ? PdfVersion{1, 6} : PdfVersion{}});
    // Only ever a minimum: forcing a version that is too old for the cipher would switch the encryption off.
    writer.setMinimumPDFVersion(PDFVersion(version.majorNumber, version.minorNumber));
    writer.setObjectStreamMode(compact ? qpdf_o_generate : qpdf_o_disable);
    writer.setNewlineBeforeEndstream(parameters.format == SaveFormat::Archival);

    // Every stream is already encoded as it should be.
    writer.setCompressStreams(false);
    writer.setDecodeLevel(qpdf_dl_none);
}

// The writer asks for one file at a time.
void connectSpooledStreams(Document& doc) {
    for (const auto& [id, file] : doc.spooledStreams) {
        const NativePath path = file.path();
        Node stream = doc.pdf().getObjectByObjGen(id);
        const auto size = static_cast<long long>(MappedFile(path).text().size());
        dictUnder(stream.getDict(), "/Params").replaceKey("/Size", Node::newInteger(size));
        const auto provide = [path](Pipeline* sink) {
            const MappedFile data(path);
            sink->write(data.bytes().data(), data.bytes().size());
            sink->finish();
        };
        stream.replaceStreamData(provide, Node::newNull(), Node::newNull());
    }
}

void saveDocEx(Document* handle, const SaveParametersRecord& parameters) {
    Document& doc = required(handle);
    synchronizeMetadata(doc);
    connectSpooledStreams(doc);
    if (parameters.format == SaveFormat::Archival)
        enforceArchivalLimits(doc);

    const WritableNames names(doc);
    FileSink sink(parameters.path);
    QPDFWriter writer(doc.pdf());
    writer.setOutputPipeline(&sink);
    chooseSyntax(writer, doc, parameters);
    if (doc.security)
        applySecurity(writer, *doc.security);
    else
        writer.setDeterministicID(!doc.pdf().isEncrypted());
    writer.write();
    sink.commit();
}

} // namespace

void addSaveOperations(Tables& tables) {
    tables.docTree.saveDocEx = entry<saveDocEx>;
}

} // namespace sheetwright::folium

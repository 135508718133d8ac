/*
 * Writes the marks of the standard that the current context names: first the identification
 * properties, then an output intent with an RGB profile, and last the server's own packet, spliced
 * into the metadata text. Only that last step is optional. Its failure ends in a warning, while
 * one in the earlier steps reaches the caller.
 */
#include "module/conversion/document/Conformance.h"

#include "module/capture/PdfGiContext.h"
#include "module/platform/engines/ColorEngine.h"
#include "module/platform/folium/FoliumFrame.h"
#include "module/platform/folium/FoliumTables.h"
#include "module/platform/folium/PdfObjects.h"
#include "module/platform/ui/WTavenorPlotscribeX.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/Text.h"

namespace sheetwright {

namespace {

// As ISO 19005-1 and ISO 24517-1 name them.
constexpr folium::XmpSchema kPdfAIdentification{"http://www.aiim.org/pdfa/ns/id/", "pdfaid"};
constexpr folium::XmpSchema kPdfEIdentification{"http://www.aiim.org/pdfe/ns/id/", "pdfeid"};

// Device colours mean something definite only together with this profile.
void writeOutputIntent(folium::Document* document, folium::Atom subtype) {
    constexpr int kRgbComponents = 3;
    const ColorProfile profile = ReadStandardRgbProfile();
    folium::ObjectDoc* doc = DocTree.objLayerDoc(document);
    // "N" tells readers how many components the embedded profile has, so it must change if the
    // profile is ever not RGB.
    const folium::Object intent =
        MakeDict(doc, {{"Type", "OutputIntent"_atom},
                       {"S", subtype},
                       {"OutputConditionIdentifier", profile.description},
                       {"Info", profile.description},
                       {"DestOutputProfile", MakeStream(doc, profile.iccData, {{"N", kRgbComponents}})}});
    DictPut(ObjLayer.docRoot(doc), "OutputIntents", MakeArray(doc, {intent}));
}

void insertServerPacket(folium::Document* document) {
    std::string metadata = DocMeta.docMetadata(document);
    // The search runs from the back, so the packet lands inside the RDF element, just before its
    // last closing tag. Without such a tag the metadata stays as it is.
    const std::size_t end = metadata.rfind("</rdf:RDF>");
    if (end != std::string::npos) {
        metadata.insert(end, toUtf8(WTavenorPlotscribeX().application().metadataPacket()));
        DocMeta.setDocMetadata(document, metadata);
    }
}

} // namespace

void WriteConformanceMetadata(folium::Document* document) {
    switch (CurrentPdfGiContext->pdfStandard) {
    case PdfStandard::PdfA1:
        // Part 1 with conformance B together claim PDF/A-1b.
        DocMeta.setProperty(document, kPdfAIdentification, "part", "1");
        DocMeta.setProperty(document, kPdfAIdentification, "conformance", "B");
        writeOutputIntent(document, "GTS_PDFA1"_atom);
        break;
    case PdfStandard::PdfE1:
        DocMeta.setProperty(document, kPdfEIdentification, "ISO_PDFEVersion", "PDF/E-1");
        writeOutputIntent(document, "ISO_PDFE1"_atom);
        break;
    default:
        return;
    }
    // Follows the property calls because it reads the metadata as a whole and writes it back.
    if (!InFoliumFrame([&] { insertServerPacket(document); }))
        warnOnce("additional metadata left out: " + std::string(FoliumCore.errorMessage()));
}

} // namespace sheetwright

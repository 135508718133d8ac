#include "module/conversion/document/SaveDocument.h"

#include "module/conversion/PDFCreator.h"
#include "module/platform/folium/FoliumFrame.h"
#include "module/platform/folium/FoliumTables.h"
#include "module/platform/ui/WTavenorPlotscribeX.h"

namespace sheetwright {

ConversionResult SavePdfDocument(folium::Document* document, std::u16string_view path) {
    const WTavenorPlotscribeX server;
    const bool archival = server.settings().pdfStandard() == PdfStandard::PdfA1;
    try {
        const FoliumFrame frame;
        DocTree.saveDocEx(document, {.path = WidePathToFoliumPath(path),
                                     .format = archival ? folium::SaveFormat::Archival : folium::SaveFormat::Compact,
                                     .version = DocTree.docVersion(document)});
        return ConversionResult::Success;
    } catch (const FoliumError& error) {
        if (CurrentConversionSession)
            CurrentConversionSession->failureReason = error.what();
        return ConversionResult::LibraryError;
    }
}

} // namespace sheetwright

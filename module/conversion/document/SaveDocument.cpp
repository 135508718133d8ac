#include "module/conversion/document/SaveDocument.h"

#include "module/conversion/PDFCreator.h"
#include "module/platform/folium/FoliumFrame.h"
#include "module/platform/folium/FoliumTables.h"
#include "module/platform/ui/WTavenorPlotscribeX.h"

namespace sheetwright {

void SaveInChosenStandard(folium::Document* document, const folium::FilePath& path) {
    const bool archival = WTavenorPlotscribeX().settings().pdfStandard() == PdfStandard::PdfA1;
    DocTree.saveDocEx(document,
                      {.path = path,
                       .format = archival ? folium::SaveFormat::Archival : folium::SaveFormat::Compact,
                       .version = DocTree.docVersion(document)});
}

ConversionResult SavePdfDocument(folium::Document* document, std::u16string_view path) {
    try {
        const FoliumFrame frame;
        SaveInChosenStandard(document, WidePathToFoliumPath(path));
        return ConversionResult::Success;
    } catch (const FoliumError& error) {
        if (CurrentConversionSession)
            CurrentConversionSession->failureReason = error.what();
        return ConversionResult::LibraryError;
    }
}

} // namespace sheetwright

#include "module/conversion/batch/CombinedDocument.h"

#include "module/conversion/batch/LinkTable.h"
#include "module/conversion/batch/OutputNames.h"
#include "module/conversion/document/PdfText.h"
#include "module/conversion/document/SaveDocument.h"
#include "module/conversion/settings/PdfInteractor.h"
#include "module/platform/CRegistry.h"
#include "module/platform/SharedTempPath.h"
#include "module/platform/folium/FoliumTables.h"
#include "module/platform/folium/PdfObjects.h"
#include "module/platform/ui/WTavenorPlotscribeX.h"
#include "runtime/system/CodePage.h"
#include "runtime/system/RegistryKeys.h"
#include "runtime/system/files/OutputFile.h"
#include "runtime/system/files/TempFolder.h"

namespace sheetwright {
namespace {

constexpr folium::Rect kLetterPage{0, 0, 612, 792};

std::u16string coverSheetPath() {
    const std::u16string language = WTavenorPlotscribeX().settings().languageFolder();
    return CRegistry(RegistryRoot::LocalMachine, kPdfProductInstallKey).getStringW(u"").value_or(u"") +
           u"\\DocSettings\\CombineFiles\\" + (language.empty() ? u"enu" : language) + u"\\CoverSheet.pdf";
}

/// It is what a viewer shows that knows no collections.
void loadCoverSheet(folium::Document* document) {
    if (const folium::FilePath path = WidePathToFoliumPath(coverSheetPath()); ScrivSupport.probeFile(path)) {
        const DocumentHolder cover{DocTree.openDoc(path)};
        DocTree.insertPages(document, folium::kBeforeFirstPage, cover.get(), 0, folium::kAllPages);
    }
    if (DocTree.pageCount(document) == 0)
        DocTree.createPage(document, folium::kBeforeFirstPage, kLetterPage);
}

folium::Document* createCombinedDocument(std::u16string_view firstName) {
    DocumentHolder document{DocTree.newDoc()};
    loadCoverSheet(document.get());
    const folium::Collection collection = DocTree.collection(document.get());
    if (!collection)
        return nullptr;
    HostKit.setInitialDocument(collection, WideToPdfText(firstName));
    DocTree.setCollectionSort(collection, "Modified"_atom, true);
    DocTree.newNameTree(document.get(), "EmbeddedFiles"_atom);
    TagCraft.createStructRoot(document.get());
    return document.release();
}

std::u16string unusedName(folium::NameTree files, std::u16string_view name) {
    int number = 1;
    while (DocTree.nameTreeLookup(files, WideToPdfText(NumberedName(name, number))))
        ++number;
    return NumberedName(name, number);
}

void setFileSpecNames(folium::FileSpec file, const std::u16string& name) {
    DictPut(file.dict, {{"Type", "Filespec"_atom}, {"F", encodeText(name)}, {"UF", name}, {"Desc", ""}});
}

void addStructureElement(folium::Document* document) {
    const folium::StructNode element = TagCraft.createElement(document);
    TagCraft.setElementType(element, "Document"_atom);
    TagCraft.insertKid(TagScan.getStructRoot(document), element, folium::kAtEnd);
}

} // namespace

std::optional<AttachmentHandle> EmbedFileAttachment(SharedTempPath& combined, std::u16string_view pdf,
                                                    std::u16string_view targetPath) {
    const std::u16string_view stem = PathRemoveExtensionW(PathFindFileNameW(targetPath));
    if (!combined.document)
        combined.document = createCombinedDocument(stem);
    if (!combined.document)
        return std::nullopt;

    const folium::NameTree files = DocTree.getNameTree(combined.document, "EmbeddedFiles"_atom);
    const std::u16string name = unusedName(files, stem);
    const std::string key = WideToPdfText(name);
    const folium::FileSpec file = DocTree.newEmbeddedFile(combined.document, WidePathToFoliumPath(pdf));
    setFileSpecNames(file, name + u".pdf");
    DocTree.nameTreePut(files, key, file.dict);
    addStructureElement(combined.document);
    return AttachmentHandle{
        key, HostKit.attachmentPath(combined.document, HostKit.attachmentByKey(combined.document, key))};
}

void AddToCombinedDocument(std::u16string_view pdf, std::u16string_view drawingPath,
                           std::u16string_view targetPath) {
    if (std::optional<AttachmentHandle> handle =
            EmbedFileAttachment(*AcquireSharedTempPath(), pdf, targetPath))
        BatchLinkTable->registerOutput(drawingPath, targetPath, std::move(*handle));
    else
        copyFile(pdf, targetPath);
}

ConversionResult SaveIntoCombinedDocument(folium::Document* document, const PdfInteractor& conversion) {
    const TempFile pdf(u"_sheetwright", u".pdf");
    const ConversionResult result = SavePdfDocument(document, pdf.path());
    if (result == ConversionResult::Success)
        AddToCombinedDocument(pdf.path(), conversion.drawingFileName, conversion.outputPath);
    return result;
}

} // namespace sheetwright

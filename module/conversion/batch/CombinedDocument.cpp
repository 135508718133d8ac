/*
 * Gathers finished PDFs as embedded files of one combined PDF. SaveIntoCombinedDocument saves to a
 * temporary file and hands it to AddToCombinedDocument, which makes the combined document when
 * there is none yet, enters the PDF in its EmbeddedFiles name tree under a free name, and tells
 * the journal and the link table. The key chosen there ties the steps together: it is kept in the
 * shared entries beside the drawing's path, and OrderCombinedDocument finds each file again by it.
 * Ordering belongs after the last addition, since a file added later gets no place from it.
 */
#include "module/conversion/batch/CombinedDocument.h"

#include "module/conversion/batch/BatchJournal.h"
#include "module/conversion/batch/LinkTable.h"
#include "module/conversion/batch/OutputNames.h"
#include "module/conversion/document/PdfText.h"
#include "module/conversion/document/SaveDocument.h"
#include "module/conversion/settings/PdfInteractor.h"
#include "module/platform/CRegistry.h"
#include "module/platform/OutsidePaths.h"
#include "module/platform/SharedTempPath.h"
#include "module/platform/folium/FoliumTables.h"
#include "module/platform/folium/PdfObjects.h"
#include "module/platform/ui/WTavenorPlotscribeX.h"
#include "runtime/system/CodePage.h"
#include "runtime/system/RegistryKeys.h"
#include "runtime/system/files/OutputFile.h"
#include "runtime/system/files/Path.h"
#include "runtime/system/files/TempFolder.h"

#include <algorithm>
#include <map>

namespace sheetwright {
namespace {

constexpr folium::Rect kLetterPage{0, 0, 612, 792};

std::u16string coverSheetPath() {
    // An empty language folder falls back to enu. Without the registry value the path simply
    // starts at \DocSettings, which is no error here because the caller probes the path before it
    // opens anything.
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
    // Reached with no pages when the sheet was absent or brought none. The blank page measures 612
    // by 792 points, which is 8.5 by 11 inches at 72 points to the inch.
    if (DocTree.pageCount(document) == 0)
        DocTree.createPage(document, folium::kBeforeFirstPage, kLetterPage);
}

folium::Document* createCombinedDocument(std::u16string_view firstName) {
    // The holder keeps the document until the release at the end, so the early return hands out
    // null and not a half-built document.
    DocumentHolder document{DocTree.newDoc()};
    loadCoverSheet(document.get());
    const folium::Collection collection = DocTree.collection(document.get());
    if (!collection)
        return nullptr;
    // Until the batch gives the order, the first to come.
    HostKit.setInitialDocument(collection, WideToPdfText(firstName));
    // "Order" has to match the field that OrderCombinedDocument writes into each file's "CI"
    // dictionary, or the sort finds nothing to go by.
    DocTree.setCollectionSort(collection, "Order"_atom, true);
    // embedFile fetches this tree by the same name, and addStructureElement hangs its elements
    // under the structure root made next, so both must exist before the first file comes.
    DocTree.newNameTree(document.get(), "EmbeddedFiles"_atom);
    TagCraft.createStructRoot(document.get());
    return document.release();
}

/// Every name that was looked at for the next file, up to the first that is free.
std::vector<std::u16string> namesUpToUnused(folium::NameTree files, std::u16string_view name) {
    std::vector<std::u16string> seen{NumberedName(name, 1)};
    // The size is the count of names tried so far, so the next number is one more. With "plan" and
    // "plan 2" taken, size 1 leads to "plan 2", size 2 to "plan 3", and the loop ends with the
    // free name at the back.
    while (DocTree.nameTreeLookup(files, WideToPdfText(seen.back())))
        seen.push_back(NumberedName(name, static_cast<int>(seen.size()) + 1));
    return seen;
}

void setFileSpecNames(folium::FileSpec file, const std::u16string& name) {
    // "UF" carries the name as Unicode text, and "F" repeats it in encoded form for readers that
    // do not know "UF".
    DictPut(file.dict, {{"Type", "Filespec"_atom}, {"F", encodeText(name)}, {"UF", name}, {"Desc", ""}});
}

void addStructureElement(folium::Document* document) {
    const folium::StructNode element = TagCraft.createElement(document);
    TagCraft.setElementType(element, "Document"_atom);
    TagCraft.insertKid(TagScan.getStructRoot(document), element, folium::kAtEnd);
}

/// Each drawing's first place in the batch.
std::map<std::u16string, std::size_t> positionsOf(std::span<const std::u16string> drawingPaths) {
    std::map<std::u16string, std::size_t> positions;
    // try_emplace leaves an existing entry alone: a drawing listed at 0 and again at 3 keeps 0.
    // The paths go through absolutePath just as those in the entries do, so that the two can be
    // compared.
    for (std::size_t index = 0; index < drawingPaths.size(); ++index)
        positions.try_emplace(absolutePath(drawingPaths[index]), index);
    return positions;
}

/// Embeds the file `pdf` under the name of `targetPath`, or only takes the name while embedding is deferred.
/// Nothing when the combined document cannot take files.
std::optional<AttachmentHandle> embedFile(SharedTempPath& combined, std::u16string_view pdf,
                                          std::u16string_view targetPath,
                                          std::vector<std::u16string>& namesSeen) {
    // Only the bare name counts: C:\out\plan.pdf gives "plan". Outputs of the same name from
    // different folders therefore meet in the tree and are told apart by number.
    const std::u16string_view stem = PathRemoveExtensionW(PathFindFileNameW(targetPath));
    if (!combined.document)
        combined.document = createCombinedDocument(stem);
    if (!combined.document)
        return std::nullopt;

    const folium::NameTree files = DocTree.getNameTree(combined.document, "EmbeddedFiles"_atom);
    // The caller's journal note receives the whole list of names tried, not just the free one that
    // becomes the key.
    namesSeen = namesUpToUnused(files, stem);
    const std::string key = WideToPdfText(namesSeen.back());
    if (EmbeddingDeferred) {
        // An empty dictionary occupies the key, so the next search for a free name passes over it.
        // The handle has the key but an empty attachment path.
        DocTree.nameTreePut(files, key, MakeDict(DocTree.objLayerDoc(combined.document)));
        return AttachmentHandle{key, {}};
    }
    const folium::FileSpec file = DocTree.newEmbeddedFile(combined.document, WidePathToFoliumPath(pdf));
    setFileSpecNames(file, namesSeen.back() + u".pdf");
    DocTree.nameTreePut(files, key, file.dict);
    addStructureElement(combined.document);
    // The attachment is looked up by its key, so this has to come after the file was put into the
    // tree.
    return AttachmentHandle{
        key, HostKit.attachmentPath(combined.document, HostKit.attachmentByKey(combined.document, key))};
}

/// Under a name of its own, since the conversion removes its file. Throws `FileError`.
std::u16string keepForTheBatch(std::u16string_view pdf) {
    const std::u16string kept = makeTempFile(u"deferred", u".pdf");
    placeHandedOverFile(NativePath(pdf).str(), NativePath(kept).str());
    return kept;
}

} // namespace

void AddToCombinedDocument(LinkTable& table, std::u16string_view pdf, std::u16string_view drawingPath,
                           std::u16string_view targetPath) {
    SharedTempPath& combined = *AcquireSharedTempPath();
    BatchJournal::Embedding noted{.pdfPath = std::u16string(pdf),
                                  .drawingPath = std::u16string(drawingPath),
                                  .targetPath = std::u16string(targetPath)};
    std::optional<AttachmentHandle> handle = embedFile(combined, pdf, targetPath, noted.namesSeen);
    // The fallback leaves early: a plain copy at the target gets no entry, no embedding note and
    // no attachment in the link table.
    if (!handle)
        return copyFile(pdf, targetPath);
    // The note must name the kept copy, so this comes before the note is moved into the journal.
    if (EmbeddingDeferred)
        noted.pdfPath = keepForTheBatch(pdf);
    // The key is copied here because the handle itself is moved into the link table at the end.
    combined.entries.push_back({handle->key, absolutePath(drawingPath)});
    NoteInBatchJournal(std::move(noted));
    table.registerOutput(drawingPath, targetPath, std::move(*handle));
}

void OrderCombinedDocument(SharedTempPath& combined, std::span<const std::u16string> drawingPaths) {
    const std::map<std::u16string, std::size_t> positions = positionsOf(drawingPaths);
    // Sorts a copy, so the shared entries stay in the order of arrival. For drawings A, B and
    // entries B1, X, A1, B2 the result is A1, B1, B2, X, numbered 1 to 4.
    std::vector<SharedTempPath::Entry> entries = combined.entries;
    // A drawing that the batch does not name goes last.
    std::ranges::stable_sort(entries, {}, [&](const SharedTempPath::Entry& entry) {
        // The number of drawings is one past the last valid position, so unknown drawings sort
        // behind all known ones, and the stable sort keeps them in order of arrival.
        const auto found = positions.find(entry.drawingPath);
        return found == positions.end() ? drawingPaths.size() : found->second;
    });
    const folium::NameTree files = DocTree.getNameTree(combined.document, "EmbeddedFiles"_atom);
    folium::ObjectDoc* doc = DocTree.objLayerDoc(combined.document);
    for (std::size_t index = 0; index < entries.size(); ++index)
        DictPut(DocTree.nameTreeLookup(files, entries[index].key), "CI",
                MakeDict(doc, {{"Order", static_cast<std::int64_t>(index + 1)}}));
    // Replaces the first arrival that createCombinedDocument set. Without entries there is no
    // front to read.
    if (!entries.empty())
        HostKit.setInitialDocument(DocTree.collection(combined.document), entries.front().key);
}

ConversionResult SaveIntoCombinedDocument(folium::Document* document, const PdfInteractor& conversion) {
    const TempFile pdf = MakeTempPdfName();
    const ConversionResult result = SavePdfDocument(document, pdf.path());
    // Needs a batch, because BatchLinkTable is null outside one. After a failed save nothing is
    // added, and the caller gets the result of the save.
    if (result == ConversionResult::Success)
        AddToCombinedDocument(*BatchLinkTable, pdf.path(), conversion.drawingFileName, conversion.outputPath);
    return result;
}

} // namespace sheetwright

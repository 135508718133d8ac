#include "module/conversion/document/SourceAttachment.h"

#include "module/capture/PdfGiContext.h"
#include "module/conversion/document/DocumentInformation.h"
#include "module/conversion/document/PdfText.h"
#include "module/conversion/links/LinkTargets.h"
#include "module/platform/folium/FoliumTables.h"
#include "module/platform/folium/PdfObjects.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/AcDbDatabaseSummaryInfo.h"
#include "runtime/system/CodePage.h"
#include "runtime/system/Text.h"
#include "runtime/system/files/Path.h"

namespace sheetwright {

namespace {

std::string mimeTypeOf(std::u16string_view path) {
    if (!IsDrawingFile(path))
        return {};
    return "image/vnd" + toUtf8(toLower(PathFindExtensionW(path)));
}

folium::Object newEmbeddedStream(folium::ObjectDoc* doc, const folium::FilePath& path,
                                 std::string_view mimeType) {
    const std::string data = ScrivSupport.readFile(path);
    const folium::Object parameters = ObjLayer.makeIndirect(MakeDict(doc, {{"Size", data.size()}}));
    const folium::FileDates dates = ScrivSupport.fileDates(path);
    if (dates.creation)
        DictPut(parameters, "CreationDate", FormatPdfDate(*dates.creation));
    if (dates.modification)
        DictPut(parameters, "ModDate", FormatPdfDate(*dates.modification));

    const folium::Object stream = NewFlateStream(data, doc);
    DictPut(stream, {{"Type", "EmbeddedFile"_atom}, {"Params", parameters}});
    if (!mimeType.empty())
        DictPut(stream, "Subtype", FoliumCore.atomFromString(mimeType));
    return stream;
}

folium::Object newEmbeddedFileSpec(folium::Object stream, std::u16string_view name,
                                   std::u16string_view description) {
    folium::ObjectDoc* doc = ObjLayer.ownerDoc(stream);
    return ObjLayer.makeIndirect(MakeDict(doc, {{"Type", "Filespec"_atom},
                                                {"UF", name},
                                                {"F", encodeText(name)},
                                                {"Desc", description},
                                                {"EF", MakeDict(doc, {{"F", stream}})},
                                                {"AFRelationship", "Source"_atom}}));
}

} // namespace

void AttachSourceDrawing(folium::Document* document) {
    const AcDbDatabase& database = *CurrentPdfGiContext->database();
    const std::u16string& path = database.fileName();
    AttachFile(document, path, PathFindFileNameW(path), mimeTypeOf(path), GetSummaryInfo(database).subject);
}

void AttachFile(folium::Document* document, std::u16string_view path, std::u16string_view name,
                std::string_view mimeType, std::u16string_view description) {
    const folium::Object stream =
        newEmbeddedStream(DocTree.objLayerDoc(document), WidePathToFoliumPath(path), mimeType);
    folium::NameTree tree = DocTree.getNameTree(document, "EmbeddedFiles"_atom);
    if (!tree)
        tree = DocTree.newNameTree(document, "EmbeddedFiles"_atom);
    DocTree.nameTreePut(tree, PdfTextFromBstr(name),
                        newEmbeddedFileSpec(stream, name, description.empty() ? name : description));
}

} // namespace sheetwright

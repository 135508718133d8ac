/*
 * Fills the document information from the program's name and, if the settings allow, from the
 * drawing's summary. WriteDocumentInformation decides which groups are written, and the entries go
 * through SetDocumentInfoEntry, which turns a refusal by the library into a warning. One bad
 * property therefore does not cost the others.
 */
#include "module/conversion/document/DocumentInformation.h"

#include "module/capture/PdfGiContext.h"
#include "module/conversion/document/PdfText.h"
#include "module/platform/folium/FoliumFrame.h"
#include "module/platform/folium/FoliumTables.h"
#include "module/platform/folium/PdfObjects.h"
#include "module/platform/ui/WTavenorPlotscribeX.h"
#include "runtime/cad/database/AcDbDatabaseSummaryInfo.h"
#include "runtime/system/Diagnostics.h"

#include <algorithm>

namespace sheetwright {

namespace {

constexpr std::u16string_view kVersionText = u"17.8";

// The entries that PDF defines, and the one that the conversion writes besides. A custom property never
// stands in their place.
constexpr std::u16string_view kHeldKeys[] = {u"Title",   u"Author",   u"Subject",      u"Keywords",
                                             u"Creator", u"Producer", u"CreationDate", u"ModDate",
                                             u"Trapped", u"Comments"};

bool isHeldKey(std::u16string_view key) {
    // The comparison is exact, so a custom property named "title" does not count as held.
    return std::ranges::find(kHeldKeys, key) != std::end(kHeldKeys);
}

void writeStandardProperties(folium::Document* document, const AcDbDatabaseSummaryInfo& summary) {
    SetDocumentInfoEntry(document, u"Author", summary.author);
    SetDocumentInfoEntry(document, u"Keywords", summary.keywords);
    SetDocumentInfoEntry(document, u"Subject", summary.subject);
    SetDocumentInfoEntry(document, u"Title", summary.title);
    // Readers resolve relative links against this base. Unlike the entries above, it is written
    // without a frame of its own, so a library error here goes on to the caller.
    if (!summary.hyperlinkBase.empty()) {
        folium::ObjectDoc* doc = DocTree.objLayerDoc(document);
        DictPut(ObjLayer.docRoot(doc), "URI", MakeDict(doc, {{"Base", WideToUtf8(summary.hyperlinkBase)}}));
    }
}

void writeCustomProperties(folium::Document* document, const AcDbDatabaseSummaryInfo& summary) {
    for (const auto& [key, value] : summary.custom) {
        // Skipped before the name is checked, so an empty property with a held name causes no
        // warning.
        if (value.empty())
            continue;
        if (isHeldKey(key))
            warn("custom drawing property left out, because a standard entry has its name");
        else
            SetDocumentInfoEntry(document, key, value);
    }
    // Comes from the summary's own comments field, which is why "Comments" is among the held keys
    // although PDF does not define it.
    SetDocumentInfoEntry(document, u"Comments", summary.comments);
}

} // namespace

void WriteDocumentInformation(folium::Document* document) {
    const WTavenorPlotscribeX server;
    const PdfGiContext& context = *CurrentPdfGiContext;
    SetDocumentInfoEntry(document, u"Creator", CreatorText());
    SetDocumentInfoEntry(document, u"Producer", CreatorText());
    // Stands before the check of the settings, since the standard's mark is needed whether or not
    // drawing properties are wanted.
    if (context.pdfStandard == PdfStandard::PdfE1)
        DocTree.addVersionExtension(document, "ISO_PDFEVersion"_atom, "PDF/E-1");
    if (!server.settings().includeCustomProperties())
        return;

    const AcDbDatabaseSummaryInfo summary = GetSummaryInfo(*context.database());
    writeStandardProperties(document, summary);
    // The standards want a counterpart in the metadata for every entry, and these have none.
    if (context.pdfStandard == PdfStandard::None)
        writeCustomProperties(document, summary);
}

void SetDocumentInfoEntry(folium::Document* document, std::u16string_view key, std::u16string_view value) {
    // A null document or an empty key ends the condition early, without a call to the library and
    // without a warning.
    if (document && !key.empty() && !InFoliumFrame([&] { DocTree.setDocInfo(document, key, value); }))
        warn("drawing property not written");
}

const std::u16string& CreatorText() {
    // Built on the first call, with the version put into the server's text. The returned reference
    // stays valid, but a later change of the server's text is not seen.
    static const std::u16string text =
        FillPlaceholder(WTavenorPlotscribeX().strings().text(TextId::Creator), kVersionText);
    return text;
}

AcDbDatabaseSummaryInfo GetSummaryInfo(const AcDbDatabase& database) {
    // A null result becomes a default summary, so callers can read its fields without a check.
    const std::unique_ptr<AcDbDatabaseSummaryInfo> summary = acdbGetSummaryInfo(database);
    return summary ? std::move(*summary) : AcDbDatabaseSummaryInfo();
}

std::u16string SummaryHyperlinkBase(const AcDbDatabase& database) {
    return GetSummaryInfo(database).hyperlinkBase;
}

} // namespace sheetwright

/*
 * Chooses the action for each hyperlink and, at the end of a batch, corrects those that were made
 * too early. ConvertHyperlink() runs while pages are written: it asks the link table for the
 * target drawing, and if that has no output yet, it records the link and marks the current PDF as
 * pending. RelinkBatchOutputs() later walks the pending files, opens each one, looks its recorded
 * links up again and saves it in place. Both passes build their actions with newActionTo(), so the
 * limits of the PDF standard apply alike.
 */
#include "module/conversion/batch/BatchLinks.h"

#include "module/conversion/PDFCreator.h"
#include "module/conversion/batch/LinkData.h"
#include "module/conversion/batch/LinkTable.h"
#include "module/conversion/document/SaveDocument.h"
#include "module/conversion/links/LinkActions.h"
#include "module/conversion/links/LinkTargets.h"
#include "module/platform/folium/FoliumFrame.h"
#include "module/platform/folium/FoliumTables.h"
#include "module/platform/folium/PdfObjects.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/files/Path.h"
#include "runtime/system/process/Termination.h"

namespace sheetwright {
namespace {

/// PDF/A-1 lets a link go to a page of another file, but neither launch a file nor go into an embedded one.
bool isArchival() {
    return WTavenorPlotscribeX().settings().pdfStandard() == PdfStandard::PdfA1;
}

folium::Action newActionTo(const LinkDestination& destination, folium::Document* document,
                           std::u16string_view ownPath) {
    const LinkedOutput& output = *destination.output;
    // What remains for PDF/A-1 is a known page in a separate file. The empty action returned here
    // tests as false, and retargetLink() then removes the link.
    if (isArchival() && (output.attachment || !destination.pageIndex))
        return {};
    if (output.attachment)
        return NewEmbeddedGoToAction(document, output.attachment->key, destination.pageIndex.value_or(0));
    const folium::FileSpec file = MakeLinkFileSpec(document, output.pdfPath, ownPath);
    return destination.pageIndex ? NewRemoteGoToAction(document, file, *destination.pageIndex)
                                 : NewLaunchAction(document, file);
}

/// "F" would lose the characters that the ANSI code page lacks.
std::u16string launchedFile(folium::Annotation link, std::u16string_view ownPath) {
    const folium::Object name = DictGet(DictGet(DictGet(link.dict, "A"), "F"), "UF");
    return ResolveRelativeTarget(SvcExtra.textUnicode(ObjLayer.stringValue(name)), u"", ownPath);
}

void retargetLink(const LinkTable& table, folium::Page* page, const RecordedLink& link,
                  std::u16string_view ownPath) {
    const std::u16string drawing = launchedFile(link.annotation, ownPath);
    // No layout recorded means the drawing's default one. The table is complete by now, so any
    // output of the drawing will do if the layout has none; ConvertHyperlink() asks without that
    // fallback, because the right page may still come.
    const auto destination =
        table.lookup(drawing, link.layout.empty() ? table.defaultLayout(drawing) : link.layout,
                     LinkTable::Fallback::FirstOutput);
    if (const folium::Action action =
            destination ? newActionTo(*destination, DocTree.pageDoc(page), ownPath) : folium::Action()) {
        // If no action is found and the standard is not PDF/A-1, neither branch runs and the link
        // goes on opening the drawing.
        DocTree.setAnnotAction(link.annotation, action);
    } else if (isArchival()) {
        RemoveAnnotFromPage(page, link.annotation);
        WarnOfForbiddenLink();
    }
}

/// False after a library error.
bool relinkOutput(const LinkTable& table, std::u16string_view pdfPath,
                  const std::optional<AttachmentHandle>& attachment) {
    return InFoliumFrame([&] {
        // An attachment is opened inside the combined document, but its links are still resolved
        // against pdfPath, from which they were made.
        const folium::FilePath file = attachment ? attachment->path : WidePathToFoliumPath(pdfPath);
        const DocumentHolder document{DocTree.openDoc(file)};
        for (int index = 0; index < DocTree.pageCount(document.get()); ++index) {
            folium::Page* page = DocTree.acquirePage(document.get(), index);
            for (const RecordedLink& link : TakeRecordedLinks(page))
                retargetLink(table, page, link, pdfPath);
        }
        // Saving comes last, so an error on any page leaves the file unwritten.
        SaveInChosenStandard(document.get(), file);
    });
}

} // namespace

std::optional<std::string> RelinkBatchOutput(const LinkTable& table, std::u16string_view pdfPath,
                                             const std::optional<AttachmentHandle>& attachment) {
    setWarningSubject(NativePath(pdfPath).str());
    if (relinkOutput(table, pdfPath, attachment))
        return std::nullopt;
    return std::string(FoliumCore.errorMessage());
}

folium::Action ConvertHyperlink(LinkTable& table, folium::Page* page, folium::Annotation annotation,
                                std::u16string_view target, std::u16string_view subLocation) {
    const PdfInteractor& conversion = GetConversionSession().interactor;
    folium::Document* document = DocTree.pageDoc(page);
    // In a combined PDF the outputs are embedded files, and a target that is no drawing could only
    // be launched. PDF/A-1 forbids both, so these are refused before the table is asked.
    if (isArchival() && (conversion.batchCombine || !IsDrawingFile(target))) {
        WarnOfForbiddenLink();
        return {};
    }
    if (IsDrawingFile(target)) {
        const std::u16string_view layout = LayoutOfSubLocation(subLocation);
        if (const auto destination = table.lookup(target, layout, LinkTable::Fallback::None))
            return newActionTo(*destination, document, conversion.outputPath);
        // The link gets a launch action for now, even under PDF/A-1, where retargetLink() later
        // replaces or removes it.
        table.addPending(conversion.outputPath);
        RecordLinkInPieceInfo(page, annotation, layout);
    }
    return NewLaunchAction(
        document, MakeLinkFileSpec(document, target, conversion.outputPath, conversion.batchCombine));
}

std::vector<RelinkFailure> RelinkBatchOutputs(const LinkTable& table) {
    std::vector<RelinkFailure> failures;
    for (const auto& [pdfPath, attachment] : table.pendingFiles())
        if (!isCancelRequested())
            if (std::optional<std::string> failure = RelinkBatchOutput(table, pdfPath, attachment))
                failures.push_back({pdfPath, std::move(*failure)});
    return failures;
}

} // namespace sheetwright

/*
 * Renders one page of a PDF underlay to an image, places it and returns its frame. The exported
 * function deals with a missing definition and a switched-off underlay first, then does the rest
 * inside a library frame. There the context gets its placement, look and transparency before the
 * XObject is asked for, because the rendering callback reads the look from it. Library errors end
 * here as a warning and an empty result.
 */
#include "module/text/images/PdfUnderlays.h"

#include "module/capture/PdfGiWorldGeometry.h"
#include "module/platform/folium/FoliumFrame.h"
#include "module/platform/folium/FoliumTables.h"
#include "module/platform/holders/AcSmartPtr.h"
#include "module/text/images/ConvertedImages.h"
#include "module/text/images/ImageXObjects.h"
#include "runtime/cad/entities/references/AcDbUnderlayReference.h"
#include "runtime/system/Diagnostics.h"

namespace sheetwright {
namespace {

using Outline = std::vector<AcGePoint3d>;

struct OpenPage {
    explicit OpenPage(const ImageLook& look)
        : document(DocTree.openDoc(WidePathToFoliumPath(look.file))),
          page(DocTree.acquirePage(document.get(), look.pageIndex)) {}

    // Declared before the page, as members are initialised in this order and the page is acquired
    // from the open document.
    DocumentHolder document;
    folium::Page* page;
};

// Groups are matched by name, so several with one name all get the same state, and a group without
// an entry keeps its own.
void applyUnderlayLayerStates(folium::Document* document, const images::LayerStates& layers) {
    for (const folium::OcGroup group : DocTree.ocgList(document))
        if (const auto layer = layers.find(DocTree.ocgName(group)); layer != layers.end())
            DocTree.setOcgState(document, group, layer->second);
}

folium::Object writePageImage(ImageExportContext& context, folium::ObjectDoc* output) {
    if (!TVNR_ImageConversion)
        RaiseFoliumError("the PDF library cannot render pages");
    const ImageLook& look = context.look;
    const OpenPage source(look);
    applyUnderlayLayerStates(source.document.get(), look.layerStates);

    // Deleted on return, after the XObject has been built from it.
    const LibraryTempFile rendered;
    TVNR_ImageConversion.convertWithParams(
        {.page = source.page,
         .outputFile = rendered.path(),
         .colorSpace = look.monochrome ? folium::PageColors::Monochrome : folium::PageColors::Color});
    return WriteConvertedImageXObject(context, output, rendered.path());
}

// Without a clip and without a page size the outline is empty, but it is still a value and not the
// nothing that marks a failure.
Outline frameOf(const AcDbPdfReference& reference, const std::optional<AcGeVector2d>& pageSize) {
    Outline clip = reference.clipOutline();
    return clip.empty() && pageSize ? reference.pageOutline(*pageSize) : clip;
}

std::optional<Outline> placePage(PdfGiWorldGeometry& geometry, ImageExportContext& context,
                                 const AcDbPdfReference& reference, const AcDbPdfDefinition& definition) {
    // The host says why it cannot find or read a file, and its words are the ones that the user gets.
    const std::optional<AcGeVector2d> size = definition.pageSize();
    const std::optional<std::u16string> file = definition.getActiveFileName();
    if (!size || !file)
        return std::nullopt;

    const ImageLook look{.file = *file,
                         .adjustments = reference.adjustments(),
                         .pageIndex = definition.pageIndex(),
                         .monochrome = reference.isMonochrome(),
                         .layerStates = reference.layerStates()};
    // The axes span the whole page in its own units: a page of 8 by 11 gets (8, 0, 0) and (0, 11,
    // 0).
    context.setPlacement({.uAxis = {size->x, 0, 0}, .vAxis = {0, size->y, 0}},
                         geometry.modelToPage() * reference.transform());
    context.look = look;
    context.takeTransparency(geometry, reference);

    const folium::Object xObject =
        context.sharedXObject([&] { return writePageImage(context, geometry.context.objectDocument); });
    if (!xObject)
        return std::nullopt;
    Outline frame = frameOf(reference, size);
    PlaceImage(geometry, context, xObject, reference.isClipInverted() ? reference.pageOutline(*size) : frame);
    return frame;
}

} // namespace

std::optional<Outline> ExportPdfUnderlayPage(PdfGiWorldGeometry& geometry, ImageExportContext& context,
                                             const AcDbPdfReference& reference) {
    const AcSmartPtr<AcDbPdfDefinition> definition(reference.definitionId());
    if (!definition) {
        warn("underlay without a definition not drawn");
        return std::nullopt;
    }
    // Nothing is opened or rendered here, yet the caller still gets a frame.
    if (!reference.isOn())
        return frameOf(reference, definition->pageSize());
    // Exceptions other than library errors pass on to the caller.
    try {
        const FoliumFrame frame;
        return placePage(geometry, context, reference, *definition);
    } catch (const FoliumError& error) {
        definition->warnNotDrawn(error.what());
        return std::nullopt;
    }
}

} // namespace sheetwright

#include "module/conversion/links/Hyperlinks.h"

#include "module/capture/PdfGiContext.h"
#include "module/capture/PdfGiWorldGeometry.h"
#include "module/conversion/PDFCreator.h"
#include "module/conversion/batch/BatchLinks.h"
#include "module/conversion/batch/LinkTable.h"
#include "module/conversion/document/PdfText.h"
#include "module/conversion/links/LinkActions.h"
#include "module/conversion/links/LinkTargets.h"
#include "module/platform/folium/FoliumFrame.h"
#include "module/platform/folium/FoliumTables.h"
#include "module/platform/folium/PdfObjects.h"
#include "module/platform/holders/AcSmartPtr.h"
#include "module/platform/ui/WTavenorPlotscribeX.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/AcDbEntity.h"
#include "runtime/cad/database/AcDbHyperlink.h"
#include "runtime/cad/database/layouts/AcDbLayout.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/Text.h"
#include "runtime/system/WorkBudget.h"
#include "runtime/system/files/OutputFile.h"
#include "runtime/system/files/Path.h"

#include <array>

namespace sheetwright {

namespace {

constexpr int kPrintFlag = 4; // which PDF/A wants on every annotation

std::optional<AcDbHyperlink> firstHyperlinkOf(const AcDbEntity& entity) {
    const auto* extension = rxCast<AcDbEntityHyperlinkPE>(entity.queryX(AcDbEntityHyperlinkPE::desc()));
    const auto links = extension ? extension->getHyperlinkCollection(entity, false, false) : nullptr;
    if (!links || links->empty() || (links->front().name.empty() && links->front().subLocation.empty()))
        return std::nullopt;
    return std::move(links->front());
}

folium::Rect toRect(const AcDbExtents2d& box) {
    return {box.minPoint().x, box.minPoint().y, box.maxPoint().x, box.maxPoint().y};
}

// A point, or a line along an axis, is given enough area to be clicked.
void widenIfFlat(double& low, double& high) {
    if (folium::floatToFixed(high - low) == 0) {
        low -= 1;
        high += 1;
    }
}

folium::Rect drawnAreaOf(const AcDbEntity& entity) {
    const PdfGiWorldGeometry& geometry = *CurrentPdfGiWorldGeometry;
    std::optional<AcDbExtents> extents = geometry.state.infiniteLineExtents;
    if (!extents || !extents->isValid())
        extents = entity.getGeomExtents();
    if (!extents || !extents->isValid())
        return folium::Rect::none();

    extents->transformBy(geometry.modelToPage());
    folium::Rect area = toRect(extents->xy());
    widenIfFlat(area.left, area.right);
    widenIfFlat(area.bottom, area.top);
    return area;
}

AcDbObjectId selectedLayoutNamed(const PDFCreator& creator, std::u16string_view name) {
    for (const AcDbObjectId id : creator.selectedLayouts) {
        if (const AcSmartPtr<AcDbLayout> layout(id);
            layout && equalsIgnoringCase(layout->getLayoutName(), name))
            return id;
    }
    return {};
}

// Gives one new annotation its look, its layer and its action.
class LinkWriter {
public:
    LinkWriter(folium::Page* page, folium::Annotation annotation) : page_(page), annotation_(annotation) {}

    // False when the link leads nowhere that the document may point to.
    bool write(const AcDbHyperlink& link, AcDbObjectId layerId) const {
        DocTree.setLinkBorder(annotation_, 0);
        DictPut(annotation_.dict, {{"H", "O"_atom}, {"F", kPrintFlag}, {"OC", optionalContentOf(layerId)}});

        if (link.name.empty()) {
            if (const AcDbObjectId layoutId =
                    selectedLayoutNamed(creator_, LayoutOfSubLocation(link.subLocation))) {
                AddInternalLink(annotation_, layoutId);
                return true;
            }
        }
        const folium::Action action =
            actionFor(link.name.empty() ? drawingPath_ : link.name, link.subLocation);
        DocTree.setAnnotAction(annotation_, action);
        return static_cast<bool>(action);
    }

private:
    // The link comes and goes with its layer.
    folium::Object optionalContentOf(AcDbObjectId layerId) const {
        layerId.convertToRedirectedId();
        const auto entry = creator_.layerGroups.find(layerId);
        if (entry == creator_.layerGroups.end())
            return {};
        const auto [own, enclosing] = entry->second;
        if (!enclosing)
            return own;
        return DocTree
            .newOcMembership(context_.document, std::array{folium::OcGroup{own}, folium::OcGroup{enclosing}})
            .dict;
    }

    folium::Action actionFor(std::u16string_view target, std::u16string_view subLocation) const {
        const std::u16string& base = context_.hyperlinkBase;
        const std::u16string path = ResolveRelativeTarget(target, base, drawingPath_);
        if (IsUrlTarget(target, base, drawingPath_))
            return uriAction(PathIsURLW(target) || documentStatesBase() ? target : path);
        if (BatchLinkTable && !IsUncTarget(target, base, drawingPath_))
            return ConvertHyperlink(*BatchLinkTable, page_, annotation_, path, subLocation);
        if (context_.pdfStandard == PdfStandard::PdfA1) {
            WarnOfForbiddenLink();
            return {};
        }
        if (IsUncTarget(target, base, drawingPath_))
            return DocTree.newFileAction(
                context_.document, "Launch"_atom,
                MakeLinkFileSpec(context_.document, path, u"", creator_.interactor.batchCombine));
        return NewLaunchAction(context_.document,
                               MakeLinkFileSpec(context_.document, path, placeOfOutput(context_.outputPath)));
    }

    // The base of relative web addresses is written with the drawing's properties.
    static bool documentStatesBase() { return WTavenorPlotscribeX().settings().includeCustomProperties(); }

    folium::Action uriAction(std::u16string_view address) const {
        return {MakeDict(context_.objectDocument, {{"S", "URI"_atom}, {"URI", WideToUtf8(address)}})};
    }

    folium::Page* const page_;
    const folium::Annotation annotation_;
    const PDFCreator& creator_ = GetConversionSession();
    const PdfGiContext& context_ = *CurrentPdfGiContext;
    const std::u16string& drawingPath_ = context_.database()->placeName();
};

} // namespace

bool HasHyperlink(const AcDbEntity& entity) {
    return firstHyperlinkOf(entity).has_value();
}

bool WriteHyperlinkAnnotations(const AcDbEntity& entity, folium::Page* page,
                               const std::optional<AcDbExtents2d>& area,
                               const std::optional<AcDbExtents2d>& clip) {
    const std::optional<AcDbHyperlink> link = firstHyperlinkOf(entity);
    if (!link)
        return false;
    // One link is one thing, however many pages or letters carry it.
    const WarningsAbout about(entity.originalId().stub());
    folium::Rect rect = area ? toRect(*area) : drawnAreaOf(entity);
    if (clip)
        rect = rect.intersection(toRect(*clip));
    if (rect.isEmpty())
        return true;

    WorkBudget::spend(WorkBudget::kPdfObject);
    folium::Annotation annotation;
    bool leadsSomewhere = false;
    if (!InFoliumFrame([&] {
            annotation = DocTree.addNewAnnot(page, folium::kAtEnd, "Link"_atom, rect);
            leadsSomewhere = LinkWriter(page, annotation).write(*link, entity.layerId());
        }))
        warn("hyperlink not written");
    if (annotation && !leadsSomewhere)
        RemoveAnnotFromPage(page, annotation);
    return true;
}

} // namespace sheetwright

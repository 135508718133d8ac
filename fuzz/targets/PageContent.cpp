// The operators of a page: read into elements, reworked as a plotted page is, and written again.
#include "app/Runtime.h"
#include "fuzz/targets/Targets.h"
#include "module/platform/folium/FoliumFrame.h"
#include "module/platform/folium/FoliumSession.h"
#include "module/platform/folium/FoliumTables.h"
#include "module/platform/folium/PdfObjects.h"
#include "module/plotroute/fitting/FitPagePaths.h"
#include "module/plotroute/joining/JoinPagePaths.h"
#include "runtime/system/Check.h"

namespace sheetwright::fuzz {
namespace {

// Every category holds a single resource, named R, so input operators reach a font, form, shading,
// property list or graphics state only through that name. The font's widths begin at code 97 and
// number three, so they cover 97, 98 and 99.
folium::Object resourcesIn(folium::ObjectDoc* doc) {
    const auto only = [&](folium::Object resource) { return MakeDict(doc, {{"R", resource}}); };
    const folium::Object font = MakeDict(
        doc, {{"Subtype", "Type1"_atom}, {"FirstChar", 97}, {"Widths", MakeArray(doc, {600, 600, 600})}});
    const folium::Object form =
        MakeStream(doc, "0 0 9 9 re f", {{"Subtype", "Form"_atom}, {"BBox", folium::Rect{0, 0, 9, 9}}});
    return MakeDict(doc, {{"Font", only(font)},
                          {"XObject", only(form)},
                          {"Shading", only(MakeDict(doc, {{"ShadingType", 2}}))},
                          {"Properties", only(MakeDict(doc, {{"Type", "OCG"_atom}}))},
                          {"ExtGState", only(MakeDict(doc, {{"ca", 0.5}}))}});
}

} // namespace

// The input goes in unaltered as the page's content stream. Contents and Resources both have to be
// in the page dictionary before the content is acquired, since the operators are read against
// them.
void reworkPageContent(std::string_view input) {
    const Runtime runtime;
    SHEETWRIGHT_CHECK(OpenFoliumSession());
    InFoliumFrame([&] {
        const DocumentHolder document{DocTree.newDoc()};
        folium::ObjectDoc* doc = DocTree.objLayerDoc(document.get());
        folium::Page* page = DocTree.createPage(document.get(), folium::kAfterLastPage, {0, 0, 400, 400});
        DictPut(DocTree.pageDict(page), "Contents", MakeStream(doc, input));
        DictPut(DocTree.pageDict(page), "Resources", resourcesIn(doc));

        // Joining and fitting work on this content in place, and `setContent` then writes the
        // result back to the page. Being declared after `document`, the reference is destroyed
        // before it.
        const folium::Ref<folium::Content> content = PageBody.acquireContent(page);
        JoinPagePaths(content);
        FitPagePaths(content);
        PageBody.setContent(page);
    });
}

} // namespace sheetwright::fuzz

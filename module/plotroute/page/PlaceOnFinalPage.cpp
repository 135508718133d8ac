/*
 * Gives a page its final boxes and brings its painted elements into that page's coordinates. One
 * placer handles the whole content: it multiplies the element's matrix by the one from content to
 * page, then replaces its clip with one that also holds the printable area. Clips and their paths
 * are shared between elements, so the placer remembers which it has already dealt with.
 */
#include "module/plotroute/page/PlaceOnFinalPage.h"

#include "module/plotroute/ContentElements.h"
#include "module/plotroute/ConverterState.h"
#include "module/plotroute/page/PageGeometry.h"

#include <cmath>
#include <unordered_map>
#include <unordered_set>

namespace sheetwright {
namespace {

using folium::Clip;
using folium::Element;
using folium::floatToFixed;
using folium::Ref;

/// Most plots lie right already, and their elements are spared a matrix each.
bool movesAnything(const folium::Matrix& matrix, const folium::Rect& area) {
    // Three corners determine an affine map, so the fourth needs no test.
    constexpr double kUnseen = 0.001;
    for (const folium::Point corner :
         {folium::Point{area.left, area.bottom}, {area.right, area.bottom}, {area.left, area.top}}) {
        const folium::Point moved = ScrivSupport.matrixTransformPoint(matrix, corner);
        if (std::hypot(moved.x - corner.x, moved.y - corner.y) > kUnseen)
            return true;
    }
    return false;
}

Ref<Element> rectanglePath(const folium::Rect& rect) {
    const folium::PathWord data[] = {folium::kRectangle, floatToFixed(rect.left), floatToFixed(rect.bottom),
                                     floatToFixed(rect.width()), floatToFixed(rect.height())};
    Ref<Element> path = PageCraft.newPath();
    PageCraft.setPathData(path, folium::PathData(data));
    return path;
}

// Placing changes an element in place, so an element must be passed once: a second call would
// apply the matrix again.
class ElementPlacer {
public:
    ElementPlacer(const folium::Matrix& contentToPage, const folium::Rect& printable)
        : contentToPage_(contentToPage), moves_(movesAnything(contentToPage, printable)),
          printableArea_(rectanglePath(printable)) {}

    void place(Element* element) {
        move(element);
        PageCraft.setElemClip(element, placed(PageScan.elemClip(element)));
    }

private:
    struct PlacedClip {
        Ref<Clip> original; ///< held, so that no other clip gets its address
        Ref<Clip> placed;
    };

    void move(Element* element) const {
        if (!moves_)
            return;
        // Text is positioned by the matrices of its runs, so those are changed instead of one for
        // the element.
        if (PageScan.elemType(element) != folium::ElementType::Text)
            return PageCraft.setElemMatrix(
                element, ScrivSupport.matrixConcat(contentToPage_, PageScan.elemMatrix(element)));
        for (int run = 0; run < PageScan.textRunCount(element); ++run)
            PageCraft.setTextRunMatrix(
                element, run,
                ScrivSupport.matrixConcat(contentToPage_, PageScan.textRunMatrix(element, run)));
    }

    /// What an element's own clip, which may be none, leaves of the printable area.
    Clip* placed(Clip* own) {
        // Elements without a clip share the entry under the null key, whose clip holds just the
        // printable area.
        PlacedClip& known = clips_[own];
        if (!known.placed) {
            known = {own, PageCraft.newClip()};
            // This path is already in page coordinates and must not go through `movedOnce`. The
            // paths of a clip intersect, so it can narrow the element's own clip but never widen
            // it.
            PageCraft.clipAddElem(known.placed, folium::kAtEnd, printableArea_);
            for (int index = 0; own && index < PageScan.clipElemCount(own); ++index)
                PageCraft.clipAddElem(known.placed, folium::kAtEnd, movedOnce(PageScan.clipElem(own, index)));
        }
        return known.placed;
    }

    // Nested clips share their outer paths.
    Element* movedOnce(Element* clipPath) {
        // The path itself is changed, not a copy. Were one shared by two clips moved for both, a
        // matrix that doubles would enlarge it four times.
        if (movedClipPaths_.insert(clipPath).second)
            move(clipPath);
        return clipPath;
    }

    const folium::Matrix contentToPage_;
    const bool moves_;
    const Ref<Element> printableArea_;
    // Keyed by the original clip, so that elements which shared one go on sharing its replacement.
    std::unordered_map<const Clip*, PlacedClip> clips_;
    std::unordered_set<const Element*> movedClipPaths_;
};

} // namespace

void PlaceOnFinalPage(folium::Page* page, folium::Content* content, const PlottedLayoutRecord& record) {
    const folium::Rect paper{0, 0, record.pageWidth, record.pageHeight};
    DocTree.setPageMediaBox(page, paper);
    DocTree.setPageCropBox(page, paper);
    // 1 is the default of the format, so the entry can be left out.
    if (record.userUnit != 1)
        DocTree.setPageUserUnit(page, record.userUnit);
    if (record.plotRotation == AcDbPlotSettings::k90degrees ||
        record.plotRotation == AcDbPlotSettings::k270degrees)
        DocTree.setPageRotate(page, 270);

    ElementPlacer placer(record.contentToPage, PrintableRect(record));
    ForEachPaintedElement(content, [&](Element* element) { placer.place(element); });
}

} // namespace sheetwright

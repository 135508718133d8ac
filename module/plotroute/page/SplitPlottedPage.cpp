/*
 * Sorts the flat list of plotted elements into layer containers, guided by the markers that came
 * out of the plot with them. The splitter takes elements from the front of one shared list; each
 * run first measures how far its start marker lies from the expected spot, corrects the matrix by
 * that, and only then reads its other markers. If a run fails, its result is dropped and all
 * elements are filtered afresh with the record's own matrix, which changes only on success.
 */
#include "module/plotroute/page/SplitPlottedPage.h"

#include "module/capture/content/ContentWriter.h"
#include "module/conversion/pages/LayoutHelpers.h"
#include "module/plotroute/ContentElements.h"
#include "module/plotroute/ConverterState.h"
#include "module/plotroute/markers/MarkerRecognition.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/Text.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace sheetwright {
namespace {

using folium::Content;
using folium::Element;
using folium::Ref;

folium::Point apexOf(const ViewportMarkerContext& view, const folium::Matrix& paperToContent) {
    return ExpectedApex(paperToContent, view.markerPos.x, view.markerPos.y);
}

class PageSplitter {
public:
    PageSplitter(std::span<Element* const> elements, const PlottedLayoutRecord& record)
        : paperToContent(record.paperToContent), rest_(elements), record_(record) {}

    /// False when a run is not as it was prepared.
    bool split() {
        // The sheet's own context is the first of the list and the viewports follow it, so the
        // list must not be empty.
        const ViewportMarkerContext& sheet = *record_.viewportContexts.front();
        // Both operands consume the same list, so their order must be the order in which the runs
        // were plotted.
        const bool isComplete = record_.drawViewportsFirst ? splitViewports() && splitRun(sheet)
                                                           : splitRun(sheet) && splitViewports();
        // Whatever follows the last run stays on the page, outside any layer.
        for (Element* element : rest_)
            AppendElement(result, element);
        return isComplete;
    }

    const Ref<Content> result = PageCraft.newContent();
    // Each run corrects it further, so a later run is measured from where the one before was
    // found.
    folium::Matrix paperToContent;

private:
    // A printer may take the viewports from the last to the first.
    bool splitViewports() {
        const auto views = std::span(record_.viewportContexts).subspan(1);
        const auto splitOne = [this](const auto& view) { return splitRun(*view); };
        // Only the first start marker decides the direction: if it lies 2 units from where the
        // last view expects it and 300 from where the first does, the views are taken backwards.
        // It must be reached first, because the distance is measured on the element at the front.
        if (views.size() > 1 && reachStartMarker() && distanceTo(*views.back()) < distanceTo(*views.front()))
            return std::all_of(views.rbegin(), views.rend(), splitOne);
        return std::ranges::all_of(views, splitOne);
    }

    bool splitRun(const ViewportMarkerContext& view) {
        if (!view.positionValid || !reachStartMarker())
            return false;
        const folium::Point offset = offsetFrom(view);
        // This has to come before the reader is made, since the apex it looks for is computed with
        // the corrected matrix.
        paperToContent =
            ScrivSupport.matrixConcat(folium::Matrix::translation(offset.x, offset.y), paperToContent);

        MarkerReader markers(apexOf(view, paperToContent));
        std::span<const AcDbObjectId> layersToCome = view.layerIds;
        Ref<Content> layer;
        while (!rest_.empty()) {
            // The first element taken is the start marker itself, which fits no branch below and
            // so is dropped.
            Element* element = take();
            const MarkerCode code = markers.codeAt(element);
            if (code == MarkerCode::End)
                return layersToCome.empty(); // one lost marker would have shifted all later layers
            if (code == MarkerCode::None && layer) {
                AppendElement(layer, element);
            } else if (code == MarkerCode::Layer && !layersToCome.empty()) {
                // The marker does not say which layer it begins; the layer is simply the next of
                // the view's list.
                layer = AddLayerContainer(result, layersToCome.front());
                layersToCome = layersToCome.subspan(1);
            }
        }
        // The elements ran out before an end marker came.
        return false;
    }

    /// Keeps what lies before it. False when there is none.
    bool reachStartMarker() {
        while (!rest_.empty() && MarkerCodeOf(rest_.front()) != MarkerCode::Start)
            AppendElement(result, take());
        return !rest_.empty();
    }

    // Both are for the start marker that comes next.
    folium::Point offsetFrom(const ViewportMarkerContext& view) const {
        return MeasureMarkerOffset(rest_.front(), apexOf(view, paperToContent)).value();
    }

    double distanceTo(const ViewportMarkerContext& view) const {
        const folium::Point offset = offsetFrom(view);
        return std::abs(offset.x) + std::abs(offset.y);
    }

    // Gives the first element and shortens the list by it. The list must not be empty.
    Element* take() { return std::exchange(rest_, rest_.subspan(1)).front(); }

    std::span<Element* const> rest_;
    const PlottedLayoutRecord& record_;
};

Ref<Content> withoutMarkers(std::span<Element* const> elements, const PlottedLayoutRecord& record) {
    std::vector<MarkerReader> readers;
    // Each view expects its markers at another place, so each gets a reader of its own.
    for (const auto& view : record.viewportContexts)
        readers.emplace_back(apexOf(*view, record.paperToContent));

    Ref<Content> kept = PageCraft.newContent();
    for (Element* element : elements) {
        const auto findsMarker = [&](MarkerReader& reader) {
            return reader.codeAt(element) != MarkerCode::None;
        };
        if (!IsMarkerCandidate(element) || std::ranges::none_of(readers, findsMarker))
            AppendElement(kept, element);
    }
    return kept;
}

} // namespace

void SplitPlottedPage(Content* content, PlottedLayoutRecord& record) {
    const std::vector<Element*> elements = ElementsOf(content);
    if (PageSplitter splitter(elements, record); splitter.split()) {
        record.paperToContent = splitter.paperToContent;
        PageCraft.contentAssign(content, splitter.result);
    } else {
        warnAbout(record.layoutId.stub(), "the plot of layout \"" + toUtf8(LayoutName(record.layoutId)) +
                                              "\" cannot be split into its layers");
        PageCraft.contentAssign(content, withoutMarkers(elements, record));
    }
}

} // namespace sheetwright

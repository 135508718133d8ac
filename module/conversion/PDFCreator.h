// The state of one conversion command. The command makes it, every step reads and writes it, and the
// command deletes it at its end. There is one at a time.
#pragma once

#include "module/conversion/ProgressReporter.h"
#include "module/conversion/pages/DrawingState.h"
#include "module/conversion/pages/RouteChoice.h"
#include "module/conversion/settings/PdfInteractor.h"
#include "module/platform/ui/ConversionJobRecord.h"
#include "runtime/cad/rx/AcDbObjectId.h"
#include "runtime/folium/api/ContentObject.h"
#include "runtime/folium/api/Handles.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

namespace sheetwright {

class AcDbViewport;
struct ConverterState;

/// The optional content group of a layer, and the group that encloses it or the null object.
struct LayerGroups {
    folium::Object own;
    folium::Object enclosing;
};

class PDFCreator {
public:
    PDFCreator();
    ~PDFCreator();
    PDFCreator(const PDFCreator&) = delete;
    PDFCreator& operator=(const PDFCreator&) = delete;

    /// Sets `useLayerSelection` and `selectedLayers` from the settings. A choice of layers holds even
    /// where they cannot become optional content; one of just the layers that plot is no choice.
    void applyLayerSelection(AcDbDatabase& database);

    PdfInteractor interactor;
    ProgressReporter progress{interactor};
    /// Present when the server wants one and this is no batch.
    std::optional<ConversionJobRecord> jobRecord;

    /// True once the PDF is saved. A conversion can stop short of that without an error.
    bool outputWritten = false;
    /// Why the conversion failed, for the command to report; empty when its result says enough.
    std::string failureReason;

    /// One for each page, in page order.
    AcDbObjectIdArray selectedLayouts;
    /// The percent of the progress that one page stands for.
    float progressShare = 0;

    bool useLayerSelection = false;
    std::set<AcDbObjectId> selectedLayers;
    /// Looked up at every change of layer, which comes with nearly every entity of some drawings.
    std::unordered_map<AcDbObjectId, LayerGroups> layerGroups;
    /// The "Creator" that the usage dictionaries of all groups share.
    folium::Object creatorText;
    folium::Ref<folium::Font> hiddenTextFont;

    /// The viewport being drawn and the layers frozen in it; null and empty in paper space.
    const AcDbViewport* currentViewport = nullptr;
    AcDbObjectIdArray frozenLayers;

    RouteScan routeScan;
    ViewportStates viewportStates;
    /// Made for the first page that is plotted.
    std::unique_ptr<ConverterState> plotRouteState;
};

/// Null between commands.
extern std::unique_ptr<PDFCreator> CurrentConversionSession;

/// The current session, made when there is none.
PDFCreator& GetConversionSession();
void DeleteConversionSession();

} // namespace sheetwright

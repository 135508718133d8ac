// The state of the plot route, which makes a page by having the host plot the layout and then giving the
// plotted page its structure back. There is one for each conversion that takes the route.
//
// Three spaces are involved. "Paper" is the layout's own coordinates times 72/25.4; in the model these are
// its display coordinates. "Content" is the plotted page as it comes from the printer, and "page" the
// finished one, in points.
#pragma once

#include "module/plotroute/markers/ViewportMarkerContext.h"
#include "runtime/cad/database/layouts/AcDbPlotSettings.h"
#include "runtime/folium/api/Numbers.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

namespace sheetwright {

struct PlottedLayoutRecord {
    AcDbObjectId layoutId;
    AcDbObjectId layoutBlockId;
    bool isModelLayout = false;
    bool drawViewportsFirst = false;
    /// The layout's own, in its units: a portrait paper chosen for the printer does not change what it shows.
    AcDbExtents2d limits;

    folium::Matrix paperToContent; ///< As the plot should come out; the markers correct it.
    folium::Matrix contentToPage;
    double plotScale = 0;   ///< Millimetres of the plot for each unit of the layout.
    double matrixScale = 0; ///< That of `contentToPage`.

    // The finished page as the paper lies in the printer, before any rotation, in points of the user unit.
    double pageWidth = 0;
    double pageHeight = 0;
    AcDbPaperMargins margins; ///< Between the page's edges and what may be seen of the drawing.
    float userUnit = 1;
    AcDbPlotSettings::PlotRotation plotRotation = AcDbPlotSettings::k0degrees;

    /// The sheet's or the model's first, then one for each viewport in the order of plotting.
    std::vector<std::unique_ptr<ViewportMarkerContext>> viewportContexts;

    /// The viewports and clip entities that were copied, and in the same order their copies.
    AcDbObjectIdArray viewportOriginals;
    AcDbObjectIdArray viewportCopies;

    /// The apexes of the calibration markers, in the layout's units.
    std::array<AcGePoint2d, 3> calibrationPoints;
};

struct ConverterState {
    bool layersRequested = true;

    // For one page.
    std::map<AcDbObjectId, PlottedLayoutRecord> layouts;
    MarkerContexts allViewportContexts; ///< Those that show model space.
    AcDbObjectIdArray markerLayers;
    AcDbObjectId hiddenLayerId; ///< Does not plot, and takes the entities that were copied.
    bool calibrationMarkersPlaced = false;

    // How the views were shaded before the route made them wireframes.
    AcDbObjectIdArray hiddenLineViewports;
    std::map<AcDbObjectId, AcDb::ShadePlotType> shadePlotBackup;
    AcDbObjectId activeViewId;
    AcDb::RenderMode activeViewRenderMode = AcDb::k2DOptimized;
    bool renderChangeWarning = false;
};

PlottedLayoutRecord& FindOrAddLayoutRecord(ConverterState& state, AcDbObjectId layoutId);

/// Forgets the page that was just finished.
void ResetPlotRoutePage(ConverterState& state);

/// At the end of the conversion: puts the views' shading back, and says so if a plot lost it.
void SetViewportRenderModes(const ConverterState& state);

} // namespace sheetwright

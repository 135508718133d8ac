// What a conversion changes in the drawing to get at its content, and how that is put back.
#pragma once

#include "runtime/cad/rx/AcDbEnums.h"
#include "runtime/cad/rx/AcDbObjectId.h"

#include <map>
#include <vector>

namespace sheetwright {

class PDFCreator;
struct LayoutPageSetup;

void UnlockLayers(AcDbDatabase& database);

/// Turns every layer on and thaws it, until the scope ends.
class [[nodiscard]] ShowAllLayers {
public:
    explicit ShowAllLayers(AcDbDatabase& database);
    ShowAllLayers(const ShowAllLayers&) = delete;
    ShowAllLayers& operator=(const ShowAllLayers&) = delete;
    ~ShowAllLayers();

private:
    struct Visibility {
        AcDbObjectId layerId;
        bool isOff = false;
        bool isFrozen = false;
    };

    std::vector<Visibility> saved_;
};

/// The plot engine knows nothing of the user's choice of layers, so the choice becomes their plottable flags.
void ApplyPlotRouteLayerSelectionOnce(PDFCreator& creator, AcDbDatabase& database);

/// How the views of the converted layouts were shaded before the plot route had its way with them.
class ViewportStates {
public:
    void record(const LayoutPageSetup& setup);

    /// Sets them back and forgets them.
    void restore();

private:
    struct Shading {
        AcDb::ShadePlotType shadePlot = AcDb::kShadePlotAsDisplayed;
        bool hiddenLinesRemoved = false;
    };

    std::map<AcDbObjectId, Shading> viewports_;
    AcDbObjectId modelViewId_;
    AcDb::RenderMode modelRenderMode_ = AcDb::kWireframe;
};

} // namespace sheetwright

// What a conversion changes in the drawing to get at its content, and how that is put back.
#pragma once

#include "runtime/cad/rx/AcDbEnums.h"
#include "runtime/cad/rx/AcDbObjectId.h"

#include <map>

namespace sheetwright {

class PDFCreator;
struct LayoutPageSetup;

void UnlockLayers(AcDbDatabase& database);

/// The plot engine knows nothing of the user's choice of layers, so the choice becomes their states: it then
/// plots just what would have been drawn. The caller's transaction puts them back.
void ApplyPlotRouteLayerSelection(const PDFCreator& creator, AcDbDatabase& database);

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

// How one layout lies on its page: the paper, the transform from the layout's units to points, what is
// visible, and which viewports and pens are used.
#pragma once

#include "runtime/cad/database/layouts/AcDbPlotSettings.h"
#include "runtime/cad/geometry/AcDbExtents.h"
#include "runtime/cad/geometry/AcGeMatrix3d.h"
#include "runtime/cad/rx/AcDbObjectId.h"

#include <span>
#include <string>

namespace sheetwright {

constexpr double kPointsPerMillimetre = 72 / kMillimetresPerInch;

/// For a layout that names no paper: Letter, to be turned by a quarter.
constexpr AcDbPaperSize kDefaultPaper{215.9, 279.4};
constexpr AcDbPaperMargins kDefaultMargins{3.175, 3.175, 3.175, 3.175};

/// A sheet as the drawing lies on it, in millimetres.
struct Paper {
    AcDbPaperSize size;
    AcDbPaperMargins margins;

    /// Turned by a quarter.
    Paper sideways() const;

    // In points.
    AcDbExtents2d box() const;
    AcDbExtents2d printableBox() const;
};

struct LayoutPageSetup {
    explicit LayoutPageSetup(AcDbDatabase& drawing) : database(&drawing) {}

    /// The viewports through which a paper layout shows the model; none for the model layout.
    std::span<const AcDbObjectId> modelViewports() const {
        return std::span(viewports).subspan(viewports.empty() ? 0 : 1);
    }

    AcDbDatabase* database;
    AcDbObjectId layoutId;
    AcDbObjectId blockTableRecordId;
    bool isModelSpace = false;

    /// A page may measure 200 inches. A larger paper is divided by `userUnit`, and all below with it.
    Paper paper;
    float userUnit = 1;
    AcDbPlotSettings::PlotRotation plotRotation = AcDbPlotSettings::k0degrees;

    AcDbExtents2d plotArea; ///< in the layout's units
    double pageScale = 1;   ///< points per unit of the layout
    AcGeMatrix3d pageTransform;
    AcDbExtents2d clipRect; ///< in points

    /// The first is the view of the layout itself: the sheet's own viewport, or the model's view record.
    AcDbObjectIdArray viewports;
    /// That first one, unless the model layout plots a named view. Null for a sheet without a viewport.
    AcDbObjectId activeViewportId;
    bool drawViewportsFirst = false;

    bool plotPlotStyles = false;
    std::u16string styleSheetName; ///< the drawing's without a folder, the batch's as a path
    bool plotTransparency = false;
    bool mergeLines = false;
};

/// Reads the plot settings of the layout, which must be current, and sets the drawing context's line
/// weights for its page.
void SetupLayoutPage(LayoutPageSetup& setup, AcDbObjectId layoutId);

} // namespace sheetwright

/*
 * Builds the small triangles that the plot carries as markers and appends them to blocks of the
 * working drawing, along with the layers they lie on. A marker context supplies the corners in
 * world coordinates, and both ways of placing end in one helper that turns them into a solid.
 * Calibration markers also leave a trace: their apexes go into the record and a flag into the
 * state, and the later calibration of the page relies on both.
 */
#include "module/plotroute/markers/PlaceMarker.h"

#include "module/platform/holders/AcDbSymbolTablePtr.h"
#include "module/plotroute/ConverterState.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/AcDbHostApplicationServices.h"
#include "runtime/cad/database/layouts/AcDbLayout.h"
#include "runtime/cad/database/objects/AcDbDictionary.h"
#include "runtime/cad/database/tables/AcDbBlockTableRecord.h"
#include "runtime/cad/database/tables/AcDbLayerTableRecord.h"
#include "runtime/cad/editor/PrinterJob.h"
#include "runtime/cad/entities/faces/AcDbSolid.h"

namespace sheetwright {
namespace {

constexpr int kMarkerColor = 209;

// The block must already belong to a database, which decides whether the solid needs a plot style
// name.
void appendMarkerSolid(const ViewportMarkerContext& context, AcDbBlockTableRecord& block,
                       const MarkerTriangle& triangle) {
    const auto& [first, apex, last] = triangle;
    // A solid has four corners, so the last one is repeated to make a triangle.
    auto solid = std::make_unique<AcDbSolid>(AcDbSolid::Corners{first, apex, last, last});
    // For a triangle that opens to the right in the plane of the sheet, this product points along
    // +z.
    solid->setNormal((last - apex).crossProduct(first - apex).normal());
    solid->setLayer(context.markerLayerId);
    solid->setColorIndex(kMarkerColor);
    // Just a drawing with named plot styles takes a name here; with colour-dependent ones the
    // style follows from the colour.
    if (const AcDbDatabase& database = *block.database(); !database.plotStyleMode())
        solid->setPlotStyleName(AcDb::kPlotStyleNameById,
                                dictionaryEntry(database.plotStyleNameDictionaryId(), u"Normal"));
    block.appendAcDbEntity(std::move(solid));
}

bool plotsAsWireframe(const AcDbLayout& layout, AcDb::RenderMode viewRenderMode) {
    // The comparison also admits the 2D wireframe mode, which comes before kWireframe in the
    // enumeration.
    return layout.shadePlot() == AcDb::kShadePlotWireframe ||
           (layout.shadePlot() == AcDb::kShadePlotAsDisplayed && viewRenderMode <= AcDb::kWireframe);
}

} // namespace

AcDbObjectId AddLayerRecord(std::u16string name) {
    auto layer = std::make_unique<AcDbLayerTableRecord>();
    layer->setName(std::move(name));
    return AcDbSymbolTablePtr<AcDbLayerTable>(&acdbWorkingDatabase(), AcDb::kForWrite)->add(std::move(layer));
}

AcDbObjectId CreateMarkerLayer() {
    // The counter outlives the call. If 0 and 1 are taken, this call returns the layer numbered 2
    // and the next one starts at 3.
    static unsigned counter = 0;
    AcDbObjectId layerId;
    while (!layerId)
        layerId = AddLayerRecord(std::u16string(kMarkerLayerPrefix) + fromUtf8(std::to_string(counter++)));
    return layerId;
}

void CreatePageMarkerLayers(ConverterState& state) {
    acdbWorkingDatabase().setClayer(CreateMarkerLayer());
    state.hiddenLayerId = CreateMarkerLayer();
    AcSmartPtr<AcDbLayerTableRecord>(state.hiddenLayerId, AcDb::kForWrite)->setIsPlottable(false);
}

void PlaceMarker(const ViewportMarkerContext& context, AcDbBlockTableRecord& block, MarkerCode code,
                 const AcGeMatrix3d& worldToBlock) {
    // A copy, because the context keeps its triangles for further placements.
    MarkerTriangle triangle = context.markerTriangle(code);
    for (AcGePoint3d& corner : triangle)
        corner = worldToBlock * corner;
    appendMarkerSolid(context, block, triangle);
}

void PlaceCalibrationMarkers(ConverterState& state, PlottedLayoutRecord& record) {
    const AcSmartPtr<AcDbLayout> layout(record.layoutId);
    // Set on both outcomes, so that the value of an earlier layout does not linger. Without fill
    // mode a solid plots as an outline, which recognition would not accept.
    state.calibrationMarkersPlaced = record.isModelLayout && acdbWorkingDatabase().fillmode() &&
                                     plotsAsWireframe(*layout, state.activeViewRenderMode);
    if (!state.calibrationMarkersPlaced)
        return;

    const ViewportMarkerContext& context = *record.viewportContexts.front();
    const double dx = record.limits.width() / 10;
    const double dy = record.limits.height() / 10;
    const auto [x, y] = context.markerPos;
    // Limits of 200 by 100 around (100, 50) give (80, 60), (80, 40) and (120, 40). The corner of
    // the L has to be the second, as calibration tests for that order.
    record.calibrationPoints = {{{x - dx, y + dy}, {x - dx, y - dy}, {x + dx, y - dy}}};
    const AcSmartPtr<AcDbBlockTableRecord> block(record.layoutBlockId, AcDb::kForWrite);
    for (const AcGePoint2d& apex : record.calibrationPoints)
        appendMarkerSolid(context, *block, context.markerTriangle(MarkerCode::End, apex));
}

} // namespace sheetwright

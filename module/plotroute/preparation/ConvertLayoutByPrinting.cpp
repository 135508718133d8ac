/*
 * Takes a layout from the check of the printer to the message about the outcome. The drawing is
 * changed inside a transaction that is not committed here, and the host's variables are held by a
 * scope object, so both last just as long as the plot. The steps of the preparation hand their
 * results on through the converter state and the layout's record, which the caller needs after the
 * plot.
 */
#include "module/plotroute/preparation/ConvertLayoutByPrinting.h"

#include "module/conversion/pages/setup/LayoutPageSetup.h"
#include "module/platform/holders/AcDbSymbolTablePtr.h"
#include "module/platform/ui/WTavenorPlotscribeX.h"
#include "module/plotroute/ConverterState.h"
#include "module/plotroute/markers/PlaceMarker.h"
#include "module/plotroute/preparation/Blocks.h"
#include "module/plotroute/preparation/LayoutCopies.h"
#include "module/plotroute/preparation/LayoutRecords.h"
#include "module/plotroute/preparation/PlotSetup.h"
#include "module/plotroute/preparation/Printing.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/AcDbSymbolUtilities.h"
#include "runtime/cad/database/AcTransactionManager.h"
#include "runtime/cad/database/tables/AcDbLayerTableRecord.h"
#include "runtime/cad/editor/CommandLine.h"
#include "runtime/cad/editor/SystemVariables.h"

#include <optional>

namespace sheetwright {
namespace {

/// The host's variables as a plot needs them, until the scope ends.
class PlotSystemVariables {
public:
    // The member initialisers run before this body, so the old printer setting has been read by
    // the time it is overwritten. Fill mode is forced on only when layers are requested.
    explicit PlotSystemVariables(bool needsMarkers) {
        if (needsMarkers)
            fillMode_.emplace(u"FILLMODE", 1);
        acedSetEnv(kHidePrinters, u"0");
    }
    // This one is an environment setting, not a system variable, so no scoped holder puts it back.
    ~PlotSystemVariables() { acedSetEnv(kHidePrinters, hidePrinters_); }

private:
    static constexpr std::u16string_view kHidePrinters = u"HideSystemPrinters";
    // The variable is a sum of bits: 1 for selecting and 32 for plotting.
    static constexpr int kSortForSelectingAndPlotting = 33;

    ScopedSystemVariable echo_{u"CMDECHO", 0};
    ScopedSystemVariable sorting_{u"SORTENTS", kSortForSelectingAndPlotting};
    ScopedSystemVariable regeneration_{u"REGENMODE", 1};
    ScopedSystemVariable textMirroring_{u"MIRRTEXT", 1};
    // A background plot could still be reading the drawing when the transaction ends and the
    // changes go.
    ScopedSystemVariable backgroundPlot_{u"BACKGROUNDPLOT", 0};
    std::optional<ScopedSystemVariable> fillMode_;
    std::u16string hidePrinters_ = acedGetEnv(kHidePrinters);
};

/// The viewports that were copied end up on this layer.
void prepareDefpointsLayer(const AcDbDatabase& database) {
    // A drawing need not have this layer, so it is added when the lookup gives no id.
    AcDbObjectId layerId = AcDbSymbolUtilities::layerDefpointsId(database);
    if (!layerId)
        layerId = AddLayerRecord(std::u16string(AcDbSymbolUtilities::kLayerDefpointsName));
    const AcSmartPtr<AcDbLayerTableRecord> layer(layerId, AcDb::kForWrite);
    layer->setIsOff(false);
    layer->setIsLocked(false);
    layer->setIsFrozen(false);
}

// The order matters: the contexts must exist before copies are made for them, external references
// must be bound before the copying walks through block contents, and the viewport copies can be
// switched on only once they exist.
void prepareDrawing(ConverterState& state, const LayoutPageSetup& setup) {
    prepareDefpointsLayer(*setup.database);
    if (state.layersRequested)
        CreatePageMarkerLayers(state);

    PlottedLayoutRecord& record = SetupLayoutForPlotting(state, setup);
    BuildViewportContexts(state, record, setup);
    BindOrDetachXrefs(*setup.database);
    acedCommand({u"_REGENALL"});
    PrepareLayoutCopies(state, record);
    ActivateViewportCopies(record);
}

// A failure is shown in a message box and on the command line, a cancelled plot on the command
// line only. Any other result passes without a word.
void report(const WTavenorPlotscribeX& server, ui::PrintJobResult result) {
    if (result == ui::PrintJobResult::Failed) {
        server.showMessage(TextId::PrintingFailed, MessageIcon::Stop);
        acutPrintf(server.strings().text(TextId::PlotFailed));
    } else if (result == ui::PrintJobResult::Cancelled) {
        acutPrintf(server.strings().text(TextId::Cancelled));
    }
}

ui::PrintJobResult prepareAndPlot(ConverterState& state, const LayoutPageSetup& setup,
                                  std::u16string_view pdfPath) {
    // Declared before the variables, so it ends after them: the host's settings are back before
    // the drawing is.
    const ScopedTransaction transaction(*setup.database);
    const PlotSystemVariables variables(state.layersRequested);
    prepareDrawing(state, setup);
    return PlotActiveLayout(pdfPath);
}

} // namespace

ui::PrintJobResult ConvertLayoutByPrinting(ConverterState& state, const LayoutPageSetup& setup,
                                           std::u16string_view pdfPath) {
    const WTavenorPlotscribeX server;
    // When the printer is not ready the drawing is not touched and the state gets no record, yet
    // the user sees the same message as after a failed plot.
    const ui::PrintJobResult result = server.application().printSupport().isPrinterReady()
                                          ? prepareAndPlot(state, setup, pdfPath)
                                          : ui::PrintJobResult::Failed;
    report(server, result);
    return result;
}

} // namespace sheetwright

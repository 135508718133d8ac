#include "module/conversion/PDFCreator.h"

#include "module/platform/holders/AcDbSymbolTablePtr.h"
#include "module/platform/holders/AcSharedPtr.h"
#include "module/plotroute/ConverterState.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/AcDbSymbolUtilities.h"
#include "runtime/cad/database/tables/AcDbLayerTableRecord.h"

namespace sheetwright {

std::unique_ptr<PDFCreator> CurrentConversionSession;

namespace {

/// Whether the layers chosen are those that a plot shows, so that the page should show what a plot shows:
/// a choice hides the block references on the layers that it leaves out, but a layer that is off does not.
bool choosesWhatPlots(const std::set<AcDbObjectId>& chosen, const AcDbDatabase& database) {
    const AcDbObjectId defpoints = AcDbSymbolUtilities::layerDefpointsId(database);
    const AcDbSymbolTablePtr<AcDbLayerTable> table(&database);
    for (const CountedIterator<AcDbLayerTableIterator> entry(*table); !entry->done(); entry->step()) {
        const AcSmartPtr<AcDbLayerTableRecord> layer(entry->getRecordId());
        const bool plots = layer && !layer->isOff() && !layer->isFrozen() && layer->isPlottable();
        if (layer && layer->objectId() != defpoints && plots != chosen.contains(layer->objectId()))
            return false;
    }
    return true;
}

} // namespace

PDFCreator::PDFCreator() = default;
PDFCreator::~PDFCreator() = default;

void PDFCreator::applyLayerSelection(AcDbDatabase& database) {
    useLayerSelection = interactor.layerSettings.has_value();
    selectedLayers.clear();
    const AcDbSymbolTablePtr<AcDbLayerTable> layers(&database);
    for (const std::u16string& name : interactor.chosenLayerNames())
        if (const AcDbObjectId id = layers->getAt(name)) {
            selectedLayers.insert(id);
            database.includeInExtents(id);
        }
    useLayerSelection = useLayerSelection && !choosesWhatPlots(selectedLayers, database);
}

PDFCreator& GetConversionSession() {
    if (!CurrentConversionSession)
        CurrentConversionSession = std::make_unique<PDFCreator>();
    return *CurrentConversionSession;
}

void DeleteConversionSession() {
    CurrentConversionSession.reset();
}

} // namespace sheetwright

#include "module/conversion/PDFCreator.h"

#include "module/platform/holders/AcDbSymbolTablePtr.h"
#include "module/plotroute/ConverterState.h"
#include "runtime/cad/database/AcDbDatabase.h"

namespace sheetwright {

std::unique_ptr<PDFCreator> CurrentConversionSession;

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

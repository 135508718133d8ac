/*
 * Gathers the settings of one conversion by one of three routes. A prepared batch already has its
 * layouts and layers, an automation caller gets the gaps filled from the stored settings, and a
 * user is shown the dialog. All three end in `resolveOutputPath`, which needs `drawingFileName`
 * and so runs after it is set. Stored layer sets travel to the dialog and back, and are written to
 * the drawing on request or when the dialog is cancelled.
 */
#include "module/conversion/settings/PdfInteractor.h"

#include "module/conversion/document/PdfText.h"
#include "module/conversion/pages/LayoutHelpers.h"
#include "module/conversion/settings/LayerLists.h"
#include "module/conversion/settings/LayoutList.h"
#include "module/conversion/settings/OutputPath.h"
#include "module/conversion/settings/SettingsStore.h"
#include "module/platform/ui/WTavenorPlotscribeX.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/system/files/Files.h"
#include "runtime/system/files/OutputFile.h"

namespace sheetwright {
namespace {

/// Names stand for records that are selected and titled with the name. Nothing for any other kind of value.
std::optional<std::vector<LayoutRecord>> layoutRecordsIn(const Variant& selection) {
    if (const auto* records = selection.getIf<std::vector<LayoutRecord>>())
        return *records;
    const auto* names = selection.getIf<std::vector<std::u16string>>();
    // Nothing differs from an empty list here: nothing leaves the current layouts alone, while an
    // empty list clears them.
    if (!names)
        return std::nullopt;
    std::vector<LayoutRecord> records;
    for (const std::u16string& name : *names)
        records.push_back({.name = name, .title = name});
    return records;
}

// An empty `Variant` stands for "not given" on the way to the server, and `takeBack` reads it the
// same way on return.
template <class Array>
Variant toVariant(const std::optional<Array>& array) {
    return array ? Variant(*array) : Variant();
}

template <class Array>
void takeBack(std::optional<Array>& array, const Variant& value) {
    array = value.isEmpty() ? std::nullopt : std::optional(value.get<Array>());
}

} // namespace

ConversionResult PdfInteractor::exchangeSettings(AcDbDatabase& database) {
    drawingFileName = database.fileName();
    if (!batchPrepared) {
        const WTavenorPlotscribeX server;
        // The caller's route resolves its own path, without a layout suffix, and does not reach
        // the code below.
        if (automation)
            return exchangeWithCaller(database, server);
        if (!exchangeWithUser(database, server))
            return ConversionResult::NothingChosen;
    }
    if (layoutIds.empty())
        return ConversionResult::NothingChosen;
    // A single layout gives its name to the file: "Plan.dwg" with only "A1" chosen proposes
    // "Plan-A1.pdf". Several layouts share the plain name.
    return resolveOutputPath(layoutIds.size() == 1 ? u"-" + LayoutName(layoutIds.front()) : u"");
}

ConversionResult PdfInteractor::exchangeWithCaller(AcDbDatabase& database,
                                                   const WTavenorPlotscribeX& server) {
    // A missing path is not reported until the end, so layers and layouts are filled in even then.
    // If no layout is found either, `NothingChosen` is what the caller gets.
    const ConversionResult result = resolveOutputPath();

    layersRequested = server.settings().layerSelectionMode() == LayerSelectionMode::All;
    // Layer settings that the caller supplied survive only in the mode `All`; defaults are made
    // only if there are none.
    if (!layersRequested)
        layerSettings.reset();
    else if (!layerSettings)
        layerSettings = MakeDefaultLayerSettings(BuildLayerRecords(database));

    // There is no dialog to choose layouts in.
    const LayoutScope scope = server.settings().layoutScope();
    // Layouts that were already chosen take precedence over the scope in the settings.
    if (layoutIds.empty() &&
        !collectLayouts(database, scope == LayoutScope::Dialog ? LayoutScope::All : scope, server))
        return ConversionResult::NothingChosen;
    return result;
}

bool PdfInteractor::exchangeWithUser(AcDbDatabase& database, const WTavenorPlotscribeX& server) {
    const LayoutScope scope = server.settings().layoutScope();
    return collectLayouts(database, scope, server) && runConversionDialog(database, scope, server);
}

// Only the scope `All` can fail here. For `Current` without a current layout the list stays as it
// was, and for `Dialog` it is filled after the dialog; `exchangeSettings` catches a list that is
// still empty.
bool PdfInteractor::collectLayouts(AcDbDatabase& database, LayoutScope scope,
                                   const WTavenorPlotscribeX& server) {
    if (scope == LayoutScope::Current && database.currentLayoutId())
        layoutIds = {database.currentLayoutId()};
    if (scope != LayoutScope::All)
        return true;

    layoutIds = CollectLayoutsInTabOrder(
        database, server.settings().omitModelLayout() ? ModelLayout::Omit : ModelLayout::Include);
    // A drawing whose paper layouts are all empty would give an automation caller no page, so the
    // model is used although the settings omit it.
    if (layoutIds.empty() && automation)
        layoutIds = CollectLayoutsInTabOrder(database, ModelLayout::Include);
    if (layoutIds.empty())
        server.showMessage(TextId::NoLayouts, MessageIcon::Stop);
    return !layoutIds.empty();
}

bool PdfInteractor::runConversionDialog(AcDbDatabase& database, LayoutScope scope,
                                        const WTavenorPlotscribeX& server) {
    const LayerSelectionMode layerMode = server.settings().layerSelectionMode();
    // The arguments go both ways: the server reads them and puts the user's choices back into
    // them. What is left empty here is a choice that the dialog does not offer.
    ConversionDialogArguments arguments;
    if (scope == LayoutScope::Dialog)
        arguments.layoutRecords = BuildLayoutRecords(database);
    if (layerMode != LayerSelectionMode::None) {
        const std::vector<LayerRecord> layers = BuildLayerRecords(database);
        arguments.layerSettings = MakeDefaultLayerSettings(layers);
        // The mode `All` passes just the default groups; the layer list, predefined sets and
        // stored sets are needed only when the user picks layers.
        if (layerMode == LayerSelectionMode::Dialog) {
            arguments.layerRecords = layers;
            arguments.predefinedLayerSets = MakePredefinedLayerSets(database, server.strings());
            arguments.storedSettings = toVariant(LoadStoredSettings(database));
        }
    }

    const ui::ConversionDialogResult answer = server.application().runConversionDialog(arguments);
    // Taken back before the answer is examined, since the user may have edited the stored sets and
    // then cancelled. The branch for `Cancel` saves those edits.
    takeBack(layerSettings, arguments.layerSettings);
    takeBack(storedSettings, arguments.storedSettings);
    if (answer == ui::ConversionDialogResult::Cancel) {
        storeSettingsInDrawing(database);
        return false;
    }

    if (scope == LayoutScope::Dialog)
        applyLayoutSelection(database, arguments.layoutSelection);
    // In the mode `Dialog` the user's answer decides; otherwise `All` gives layers and `None`
    // gives none.
    layersRequested = layerMode == LayerSelectionMode::Dialog
                          ? answer != ui::ConversionDialogResult::ConvertWithoutLayers
                          : layerMode != LayerSelectionMode::None;
    return true;
}

void PdfInteractor::applyLayoutSelection(AcDbDatabase& database, const Variant& selection) {
    const auto records = layoutRecordsIn(selection);
    if (!records)
        return;
    layoutIds.clear();
    layoutTitles_.clear();
    // The order of the records becomes the page order. Names that the drawing lacks are passed
    // over.
    for (const LayoutRecord& record : *records) {
        if (const AcDbObjectId id =
                record.selected ? LayoutIdByName(database, record.name) : AcDbObjectId()) {
            layoutIds.push_back(id);
            layoutTitles_[id] = record.title;
        }
    }
    // Of three selected names, two found give `Some` and none found gives `None`. An empty list
    // leaves the status unchanged.
    if (layoutIds.size() < records->size())
        layoutMatchStatus = layoutIds.empty() ? LayoutMatch::None : LayoutMatch::Some;
}

ConversionResult PdfInteractor::resolveOutputPath(std::u16string_view suffix) {
    using enum OutputPathRequest::Confirmation;
    // A path given by an automation caller is kept. In the other cases an earlier path is
    // replaced, so each drawing of a batch gets its own.
    if (!automation || outputPath.empty())
        outputPath = GetOutputPdfPath({.drawingFileName = drawingFileName,
                                       .folder = batchOutputFolder,
                                       .suffix = suffix,
                                       .useJobControl = automation,
                                       .confirmation = !batchPrepared   ? ByUser
                                                       : batchAsksNames ? InBatchWindow
                                                                        : None});
    if (outputPath.empty())
        return ConversionResult::NoOutputPath;
    // This must come before anything opens the output, since writing the PDF there would destroy
    // the drawing.
    if (isSameFile(outputPath, drawingFileName))
        throw FileError(outputPath, "is the drawing itself");
    if (!batchCombine)
        checkWritable(outputPath);
    return ConversionResult::Success;
}

void PdfInteractor::storeSettingsInDrawing(AcDbDatabase& database) const {
    if (storedSettings)
        StoreSettings(database, *storedSettings);
}

std::string PdfInteractor::layoutTitleAsPdfText(AcDbObjectId layoutId) const {
    const auto title = layoutTitles_.find(layoutId);
    // Titles exist only for layouts that went through `applyLayoutSelection`; the others fall back
    // on their names.
    return WideToPdfText(title == layoutTitles_.end() ? LayoutName(layoutId) : title->second);
}

std::vector<std::u16string> PdfInteractor::chosenLayerNames() const {
    std::vector<std::u16string> names;
    for (const SavedSettingRecord& record : layerSettings.value_or(LayerSettings())) {
        // A group with children is only a heading, so its own name is left out. A group "Walls"
        // holding "A" and "B", followed by a childless "Doors", gives "A", "B", "Doors".
        if (record.children.empty())
            names.push_back(record.name);
        for (const LayerRecord& child : record.children)
            names.push_back(child.name);
    }
    return names;
}

} // namespace sheetwright

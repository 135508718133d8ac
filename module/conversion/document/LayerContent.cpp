/*
 * Turns the stored layer settings into optional content groups, so that a viewer can switch the
 * drawing's layers. WriteLayerOptionalContent passes each record to a LayerGroupWriter, which
 * creates the groups and collects them in arrays by state, and then has it write those arrays into
 * the document's configuration. The groups are also left in creator.layerGroups under the layer's
 * object id. Library errors end here as a result code and a reason.
 */
#include "module/conversion/document/LayerContent.h"

#include "module/capture/PdfGiContext.h"
#include "module/conversion/PDFCreator.h"
#include "module/conversion/document/DocumentInformation.h"
#include "module/conversion/document/PdfText.h"
#include "module/platform/folium/FoliumFrame.h"
#include "module/platform/folium/FoliumTables.h"
#include "module/platform/folium/PdfObjects.h"
#include "module/platform/holders/AcDbSymbolTablePtr.h"
#include "module/platform/ui/WTavenorPlotscribeX.h"
#include "runtime/cad/database/tables/AcDbLayerTableRecord.h"
#include "runtime/cad/database/tables/AcDbSymbolTable.h"

namespace sheetwright {

namespace {

// Collects first and writes last: add is called for each record, then writeConfiguration once,
// because the latter judges by the length of the arrays what to write.
class LayerGroupWriter {
public:
    LayerGroupWriter(PDFCreator& creator, const PdfGiContext& context)
        : creator_(creator), document_(context.document), doc_(context.objectDocument),
          layers_(context.database()) {}

    void add(const SavedSettingRecord& record) {
        // A record without children is a layer itself. One with children is only a heading: a
        // group is made under its name, but no layer is looked up for it.
        if (record.children.empty()) {
            addLayer(record.name, record.pdfName, record.locked, order_, {});
            return;
        }
        const folium::OcGroup parent = DocTree.newOCG(document_, record.name);
        const folium::Object children = MakeArray(doc_);
        for (const LayerRecord& child : record.children)
            addLayer(child.name, child.pdfName, child.flags != 0, children, parent.dict);
        // In a PDF layer order, an array nests under the group just before it, so the parent must
        // go in first. A record "Walls" with layers A and B adds Walls, [A, B].
        ArrayAppend(order_, parent);
        ArrayAppend(order_, children);
    }

    void writeConfiguration() const {
        const folium::OcConfig config = DocTree.ocConfig(document_);
        const folium::Object whenPrinting =
            MakeDict(doc_, {{"Event", "Print"_atom}, {"OCGs", unprinted_}, {"Category", categories_}});
        DocTree.setOcOrder(config, order_);
        // With the base state "ON", only groups listed under "OFF" start hidden. "AS" makes a
        // viewer apply the groups' print usage when it prints.
        DictPut(config.dict, {{"BaseState", "ON"_atom},
                              {"OFF", unlessEmpty(hidden_)},
                              {"AS", MakeArray(doc_, {whenPrinting})},
                              {"Locked", unlessEmpty(locked_)}});
    }

private:
    static folium::Object unlessEmpty(folium::Object array) {
        // In a PDF dictionary a null value counts as an absent entry, so empty lists leave no
        // trace.
        return ObjLayer.arrayLength(array) > 0 ? array : ObjLayer.nullObj();
    }

    void addLayer(std::u16string_view name, std::u16string_view pdfName, bool locked, folium::Object order,
                  folium::Object enclosing) {
        // A stored set may name a layer that has since been deleted.
        const AcDbSymbolTableRecordPtr<AcDbLayerTableRecord> layer(layers_.object(), name);
        if (!layer)
            return;

        const folium::OcGroup group = DocTree.newOCG(document_, pdfName);
        // Must come before the print state is set below, because it puts in a whole new usage
        // dictionary.
        DictPut(group.dict, "Usage", MakeLayerUsageDict(creator_, name));
        ArrayAppend(order, group);
        // The enclosing group is an empty object for a layer at the top level. If two records name
        // the same layer, the later one stands here.
        creator_.layerGroups[layer->objectId()] = {group.dict, enclosing};

        // Nobody could ever show a group that is both hidden and locked.
        if (locked)
            ArrayAppend(locked_, group);
        else if (layer->isFrozen() || layer->isOff())
            ArrayAppend(hidden_, group);

        if (!layer->isPlottable()) {
            // The layer stays visible on screen and is switched off only for printing. The group
            // needs both this state and its place in unprinted_, which the configuration ties to
            // the print event.
            DocTree.ocgSetUsage(group, "Print"_atom, MakeDict(doc_, {{"PrintState", "OFF"_atom}}));
            ArrayAppend(unprinted_, group);
            ArrayAppend(categories_, "Print"_atom);
        }
    }

    PDFCreator& creator_;
    folium::Document* document_;
    folium::ObjectDoc* doc_;
    AcDbSymbolTablePtr<AcDbLayerTable> layers_;

    // These initializers use doc_, and members are initialized in order of declaration, so doc_
    // must stay declared above them.
    folium::Object order_ = MakeArray(doc_);
    folium::Object hidden_ = MakeArray(doc_);
    folium::Object locked_ = MakeArray(doc_);
    folium::Object unprinted_ = MakeArray(doc_);
    folium::Object categories_ = MakeArray(doc_);
};

} // namespace

ConversionResult WriteLayerOptionalContent(PDFCreator& creator) {
    const WTavenorPlotscribeX server;
    const PdfGiContext& context = *CurrentPdfGiContext;
    try {
        const FoliumFrame frame;
        // Set before any layer is added, since MakeLayerUsageDict puts it into each usage
        // dictionary. Being indirect, the one string is shared by reference.
        creator.creatorText =
            ObjLayer.makeIndirect(NewPdfTextStringObject(context.objectDocument, CreatorText()));
        LayerGroupWriter writer(creator, context);
        for (const SavedSettingRecord& record : creator.interactor.layerSettings.value_or(LayerSettings()))
            writer.add(record);
        writer.writeConfiguration();
        // Opens the document with the layer panel showing. The setting governs only this; the
        // groups above are written regardless.
        if (server.settings().createLayers())
            DocTree.setPageMode(context.document, folium::PageMode::OptionalContent);
        return ConversionResult::Success;
    } catch (const FoliumError& error) {
        creator.failureReason = error.what();
        return ConversionResult::LibraryError;
    }
}

folium::Object MakeLayerUsageDict(const PDFCreator& creator, std::u16string_view layerName) {
    folium::ObjectDoc* doc = CurrentPdfGiContext->objectDocument;
    // Relies on creator.creatorText having been set, which WriteLayerOptionalContent does first.
    const folium::Object creatorInfo =
        MakeDict(doc, {{"Subtype", "Technical"_atom}, {"Creator", creator.creatorText}, {"OLN", layerName}});
    return MakeDict(doc, {{"CreatorInfo", creatorInfo}});
}

} // namespace sheetwright

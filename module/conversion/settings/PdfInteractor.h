// The settings of one conversion: which layouts and layers, where the PDF goes, and who is asking.
// They come from the user-interface server, from an automation caller or from the running batch.
#pragma once

#include "module/conversion/ConversionResult.h"
#include "runtime/cad/rx/AcDbObjectId.h"
#include "runtime/ui/protocol/Records.h"
#include "runtime/ui/protocol/Setting.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sheetwright {

class Variant;
class WTavenorPlotscribeX;

/// How many of the layouts that a caller named exist. `CreatePDF` returns the number.
enum class LayoutMatch { All = 0, Some = 2, None = -15 };

class PdfInteractor {
public:
    /// Fills the layouts, the layer settings and the output path. The PDF library must be running.
    /// Throws `FileError` for an output that cannot be written or is the drawing itself.
    ConversionResult exchangeSettings(AcDbDatabase& database);

    /// Takes an array of `LayoutRecord` or of names; any other value is ignored.
    void applyLayoutSelection(AcDbDatabase& database, const Variant& selection);

    /// Does nothing unless sets were loaded or made.
    void storeSettingsInDrawing(AcDbDatabase& database) const;

    /// The title of a layout's bookmark, as the bytes of a PDF text string.
    std::string layoutTitleAsPdfText(AcDbObjectId layoutId) const;

    /// The drawing layers that `layerSettings` names, directly or as the children of a group.
    std::vector<std::u16string> chosenLayerNames() const;

    /// In page order.
    AcDbObjectIdArray layoutIds;
    LayoutMatch layoutMatchStatus = LayoutMatch::All;

    /// Whether layers become optional content.
    bool layersRequested = true;
    /// The layers to draw, with the names of their groups. Without it, what a plot would show is drawn.
    std::optional<LayerSettings> layerSettings;
    std::optional<std::vector<StoredSettingsRecord>> storedSettings;
    /// A layout that plots shaded or with hidden lines was drawn as a wireframe for the sake of its layers.
    bool layerRouteWarning = false;

    std::u16string drawingFileName;
    std::u16string outputPath;

    /// Set by `CreatePDF`: no dialog and no messages.
    bool automation = false;
    /// Set by the batch worker, which has chosen the layouts and layers.
    bool batchPrepared = false;
    bool batchCombine = false;
    /// The batch leaves the name of each output to the server.
    bool batchAsksNames = false;
    std::u16string batchOutputFolder;

private:
    ConversionResult exchangeWithCaller(AcDbDatabase& database, const WTavenorPlotscribeX& server);
    bool exchangeWithUser(AcDbDatabase& database, const WTavenorPlotscribeX& server);
    bool collectLayouts(AcDbDatabase& database, LayoutScope scope, const WTavenorPlotscribeX& server);
    bool runConversionDialog(AcDbDatabase& database, LayoutScope scope, const WTavenorPlotscribeX& server);
    ConversionResult resolveOutputPath(std::u16string_view suffix = {});

    std::map<AcDbObjectId, std::u16string> layoutTitles_;
};

} // namespace sheetwright

// What everything that draws may ask about the conversion: the drawing, the output document, and the scale,
// view and pens of the pass under way. It is a shared record; the page conversion and the world geometry
// keep it up to date.
#pragma once

#include "formats/plotstyles/PlotStyleTable.h"
#include "module/capture/content/ResourceCache.h"
#include "module/capture/draw/ModuleClass.h"
#include "runtime/cad/geometry/AcGePoint2d.h"
#include "runtime/cad/geometry/AcGeVector3d.h"
#include "runtime/cad/graphics/AcGiContext.h"
#include "runtime/cad/rx/AcDbEnums.h"
#include "runtime/cad/rx/AcDbObjectId.h"
#include "runtime/folium/api/Handles.h"
#include "runtime/ui/protocol/Setting.h"

#include <string>
#include <string_view>
#include <vector>

namespace sheetwright {

struct AcGePoint3d;
struct AcGiTextStyle;

class PdfGiContext final : public ModuleClass<PdfGiContext, AcGiContext> {
public:
    static constexpr std::u16string_view kClassName = u"PdfGiContext";

    PdfGiContext();

    /// The one context, made when there is none, and reset for this drawing. Null when the class is not
    /// registered.
    static PdfGiContext* forDatabase(AcDbDatabase* database);

    bool isPsOut() const override { return false; }
    bool isPlotGeneration() const override { return true; }
    bool isBoundaryClipping() const override { return false; }
    AcDbDatabase* database() const override { return database_; }

    void setDocument(folium::Document* output);
    void setScale(double drawingToPage);

    /// A table that does not load switches plot styles off.
    bool loadPlotStyleTable(std::u16string_view path);

    /// Draws one character or shape of a stroke font, without searchable text.
    bool drawPlainText(const AcGePoint3d& position, char16_t character, const AcGiTextStyle& style) const;

    /// Whether dashes have their size on the paper, whatever the viewport's scale.
    bool scalesLinetypesToPaper() const { return viewportId && psLtScale; }
    double linetypeFactor() const { return scalesLinetypesToPaper() ? pageScale / scale * ltScale : ltScale; }

    /// From millimetres of line weight to points.
    double lineWidthFactor() const {
        return scaleLineweights ? lineweightFactor * pageScale : lineweightFactor;
    }

    // The drawing's settings when the conversion began.
    AcDbObjectId byLayerLinetypeId;
    AcDbObjectId byBlockLinetypeId;
    double ltScale = 1;
    double pdsize = 0;
    double defaultLineweight = 0; ///< in millimetres
    bool psLtScale = false;
    bool fillMode = true;

    // The output.
    folium::Document* document = nullptr;
    folium::ObjectDoc* objectDocument = nullptr;
    ResourceCache resourceCache;
    PdfStandard pdfStandard = PdfStandard::None;
    bool formXEnable = true; ///< block references may share a Form XObject

    // Links.
    bool createLinks = false;
    std::u16string outputPath;
    std::u16string hyperlinkBase;
    std::vector<folium::Annotation> pendingLinks; ///< those to a layout, whose page may be still to come

    // The page.
    double pageScale = 1; ///< from the layout's units to points
    AcGePoint2d clipMin;
    AcGePoint2d clipMax;
    bool plotLineweights = false;
    bool scaleLineweights = false;
    double lineweightFactor = 1;
    bool plotStyleInUse = false;
    PlotStyleTable plotStyleTable;
    std::u16string plotStylePath;

    // The pass.
    AcDbObjectId viewportId; ///< null unless model space is being drawn through a layout's viewport
    AcDb::RenderMode viewportRenderMode = AcDb::k2DOptimized;
    AcGeVector3d worldViewDir;

    // The transform in force.
    double scale = 1;       ///< from model units to points
    double tolerance = 0.1; ///< a tenth of a point, in model units
    AcGeVector3d modelViewDir;

private:
    void reset();

    AcDbDatabase* database_ = nullptr;
};

/// Null outside a conversion.
inline PdfGiContext* CurrentPdfGiContext = nullptr;

void DestroyDrawingContext();

} // namespace sheetwright

/*
 * Writes the measure dictionaries of a page. Each model view on the sheet becomes a region with a
 * box and a scale, always in drawing units per page unit, and MeasureWriter turns the scale into
 * number formats and a ratio text. The page's user unit is read at the time of writing, so it has
 * to be set by then.
 */
#include "module/conversion/pages/Measures.h"

#include "module/capture/draw/PdfGiViewport.h"
#include "module/conversion/pages/setup/LayoutPageSetup.h"
#include "module/platform/folium/FoliumFrame.h"
#include "module/platform/folium/FoliumTables.h"
#include "module/platform/folium/PdfObjects.h"
#include "module/platform/holders/AcSmartPtr.h"
#include "module/platform/ui/WTavenorPlotscribeX.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/entities/blocks/AcDbViewport.h"
#include "runtime/system/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace sheetwright {
namespace {

constexpr double kPointsPerInch = 72;
constexpr double kInchesPerFoot = 12;
constexpr int kHighestPrecision = 8;

// Holds what all regions of a page share: the style, the unit labels and the size of a page unit.
// Only the scale changes between calls of `measure`.
class MeasureWriter {
public:
    /// A page unit is 1/72 inch times the page's `userUnit`.
    MeasureWriter(folium::ObjectDoc* document, const LengthStyle& style, double userUnit)
        : document_(document), pageUnitsPerInch_(kPointsPerInch / userUnit),
          precision_(std::clamp(style.precision, 0, kHighestPrecision)),
          decimals_(std::min(precision_, style.mostDecimals)),
          inFeet_(style.units == LinearUnits::Engineering || style.units == LinearUnits::Architectural),
          inFractions_(style.units == LinearUnits::Architectural || style.units == LinearUnits::Fractional) {
        const WTavenorPlotscribeX server;
        inch_ = server.strings().text(TextId::InchUnit);
        foot_ = server.strings().text(TextId::FootUnit);
    }

    folium::Object measure(double scale) const {
        const folium::Object area = numberFormat(1, inFeet_ ? u"sq " + foot_ : u"", false);
        // In the styles with feet a drawing unit is an inch, so "X" is divided by 12: a scale of 6
        // gives 0.5 feet per page unit. "D" and the area start from 1 because they take values
        // that "X" has already converted.
        return MakeDict(document_, {{"X", lengthFormats(inFeet_ ? scale / kInchesPerFoot : scale)},
                                    {"Subtype", "RL"_atom},
                                    {"R", ratioText(pageUnitsPerInch_ * scale)},
                                    {"D", lengthFormats(1)},
                                    {"A", MakeArray(document_, {area})}});
    }

private:
    folium::Object numberFormat(double factor, std::u16string_view label, bool asFraction) const {
        // A precision of 4 gives 1 << 4 = 16, so sixteenths, or 10^4 = 10000 for four decimals.
        // The clamp to 0 through 8 keeps the shift in range, and `lround` absorbs any error of
        // `pow`.
        const long denominator = asFraction ? 1L << precision_ : std::lround(std::pow(10, decimals_));
        return MakeDict(
            document_,
            {{"C", factor}, {"U", label}, {"F", asFraction ? "F"_atom : "D"_atom}, {"D", denominator}});
    }

    folium::Object lengthFormats(double factor) const {
        if (!inFeet_)
            return MakeArray(document_, {numberFormat(factor, u"", inFractions_)});
        // The second format takes the fraction left over by the first: 5.5 feet show as 5 feet and
        // 0.5 * 12 = 6 inches.
        return MakeArray(document_, {numberFormat(factor, foot_, inFractions_),
                                     numberFormat(kInchesPerFoot, inch_, inFractions_)});
    }

    // The side that would fall below 1 is inverted: 48 units per inch read as 1 inch = 48.00,
    // while 0.25 read as 4.00 inches = 1. The drawing's unit is named only in the styles with
    // feet, where it is known to be the inch.
    std::u16string ratioText(double unitsPerInch) const {
        const std::string inch = toUtf8(inch_);
        const std::string drawingUnit = inFeet_ ? " " + inch : "";
        return fromUtf8(unitsPerInch > 1
                            ? fmt::format("1 {} = {:.2f}{}", inch, unitsPerInch, drawingUnit)
                            : fmt::format("{:.2f} {} = 1{}", 1 / unitsPerInch, inch, drawingUnit));
    }

    folium::ObjectDoc* document_;
    double pageUnitsPerInch_;
    int precision_;
    int decimals_;
    bool inFeet_;
    bool inFractions_;
    std::u16string inch_;
    std::u16string foot_;
};

/// None for a view that shows nothing.
std::optional<double> drawingUnitsPerPageUnit(const LayoutPageSetup& setup, AcDbObjectId viewId) {
    PdfGiViewport view;
    if (!view.setFromView(viewId, setup.isModelSpace))
        return std::nullopt;
    // The combined transform leads from the drawing to the page, so its scale is page units per
    // drawing unit and has to be inverted: 0.5 becomes 2.
    const double scale = 1 / (setup.pageTransform * view.viewTransform()).scale();
    // A transform of scale zero gives infinity here, which `isnormal` rejects along with zero and
    // NaN.
    return std::isnormal(scale) ? std::optional(scale) : std::nullopt;
}

std::vector<MeasuredRegion> regionsOf(folium::Page* page, const LayoutPageSetup& setup) {
    std::vector<MeasuredRegion> regions;
    const auto add = [&](AcDbObjectId viewId, const folium::Rect& box) {
        if (const std::optional<double> scale = drawingUnitsPerPageUnit(setup, viewId))
            regions.push_back({box, *scale});
    };

    // In model space one view fills the sheet, so the whole page is its region.
    if (setup.isModelSpace)
        add(setup.activeViewportId, DocTree.pageBox(page));
    for (const AcDbObjectId id : setup.modelViewports())
        if (const AcSmartPtr<AcDbViewport> viewport(id); viewport) {
            // Missing extents leave a default box, which the validity test below then drops.
            AcDbExtents box = viewport->geomExtents().value_or(AcDbExtents());
            box.transformBy(setup.pageTransform);
            if (box.isValid())
                add(id, {box.minPoint().x, box.minPoint().y, box.maxPoint().x, box.maxPoint().y});
        }
    return regions;
}

} // namespace

void WriteMeasuredRegions(folium::Page* page, std::span<const MeasuredRegion> regions,
                          const LengthStyle& style) {
    folium::ObjectDoc* document = ObjectDocOf(page);
    const MeasureWriter writer(document, style, DocTree.pageUserUnit(page));
    const folium::Object viewports = MakeArray(document);
    for (const MeasuredRegion& region : regions)
        ArrayAppend(viewports,
                    MakeDict(document, {{"BBox", region.box}, {"Measure", writer.measure(region.scale)}}));
    DictPut(DocTree.pageDict(page), "VP", viewports);
}

void WriteViewportMeasures(folium::Page* page, const LayoutPageSetup& setup) {
    // `mostDecimals` stays at its default of 8, equal to the cap on precision, so LUPREC alone
    // decides the decimals here.
    if (const std::vector<MeasuredRegion> regions = regionsOf(page, setup); !regions.empty())
        WriteMeasuredRegions(page, regions,
                             {LinearUnits{setup.database->lunits()}, setup.database->luprec()});
}

} // namespace sheetwright

/*
 * Turns the stored plot choices into the sheet as the drawing lies on it. The sheet is first
 * turned to the drawing's axes, then the scale is found from the printable size and the plot area,
 * then the origin, and last the limits, since each step needs the ones before. The getters for
 * scale and origin go through the same calculation when the stored value does not apply.
 */
#include "runtime/cad/database/layouts/AcDbPlotSettings.h"

#include <algorithm>
#include <cmath>

namespace sheetwright {
namespace {

using Choices = AcDbPlotSettings::Choices;
using Sheet = AcDbPlotSettings::Sheet;

enum PlotFlag {
    kPlotCentered = 0x4,
    kPlotHidden = 0x8,
    kUseStandardScale = 0x10,
    kPlotPlotStyles = 0x20,
    kScaleLineweights = 0x40,
    kPrintLineweights = 0x80,
    kDrawViewportsFirst = 0x200,
};

bool liesSideways(const Choices& choices) {
    // A half turn keeps width and height along the same axes, so only quarter turns count.
    return choices.rotation == AcDbPlotSettings::k90degrees ||
           choices.rotation == AcDbPlotSettings::k270degrees;
}

double millimetresPerPaperUnit(const Choices& choices) {
    // Pixels are treated as millimetres.
    return choices.paperUnits == AcDbPlotSettings::kInches ? kMillimetresPerInch : 1.0;
}

/// Paper, margins and origin as stored, but along the drawing's axes.
Sheet turnedSheet(const Choices& choices) {
    Sheet sheet{choices.paperSize, choices.margins, choices.origin, 1.0, {}};
    if (liesSideways(choices)) {
        std::swap(sheet.size.width, sheet.size.height);
        std::swap(sheet.margins.left, sheet.margins.bottom);
        std::swap(sheet.margins.right, sheet.margins.top);
        std::swap(sheet.origin.x, sheet.origin.y);
    }
    return sheet;
}

AcDbPaperSize printableSize(const Sheet& sheet) {
    return {sheet.size.width - sheet.margins.left - sheet.margins.right,
            sheet.size.height - sheet.margins.bottom - sheet.margins.top};
}

bool isUsableScale(double scale) {
    // Also turns down the infinity or NaN that a ratio with a zero denominator gives.
    return std::isfinite(scale) && scale > 0;
}

bool hasStoredScale(const Choices& choices) {
    const bool fits = choices.useStandardScale && choices.stdScaleType == AcDbPlotSettings::kScaleToFit;
    return !fits && isUsableScale(choices.customScale.numerator / choices.customScale.denominator);
}

/// In millimetres per drawing unit. The sheet itself fits at one to one.
double scaleOf(const Choices& choices, const AcDbPaperSize& printable,
               const std::optional<AcDbExtents2d>& area) {
    const double unit = millimetresPerPaperUnit(choices);
    if (hasStoredScale(choices))
        return unit * choices.customScale.numerator / choices.customScale.denominator;
    // The tighter direction decides: 287 by 200 mm for an area of 1000 by 500 units gives the
    // smaller of 0.287 and 0.4. An area that is a single point gives no finite scale, and the unit
    // is used.
    const double fitted =
        area ? std::min(printable.width / area->width(), printable.height / area->height()) : unit;
    return isUsableScale(fitted) ? fitted : unit;
}

} // namespace

RX_DEFINE_CLASS(AcDbPlotSettings, AcDbObject, u"PLOTSETTINGS");

void Choices::setFlags(int flags) {
    // Each switch is overwritten, also those that are on by default: 0x14 sets centring and the
    // standard scale and clears the other five. Transparency is not among them.
    plotCentered = flags & kPlotCentered;
    plotHidden = flags & kPlotHidden;
    useStandardScale = flags & kUseStandardScale;
    plotPlotStyles = flags & kPlotPlotStyles;
    scaleLineweights = flags & kScaleLineweights;
    printLineweights = flags & kPrintLineweights;
    drawViewportsFirst = flags & kDrawViewportsFirst;
}

AcDbExtents2d AcDbPlotSettings::getPlotWindowArea() const {
    AcDbExtents2d window;
    window.addPoint(choices_.windowMin);
    window.addPoint(choices_.windowMax);
    return window;
}

std::optional<AcDbExtents2d> AcDbPlotSettings::plotArea() const {
    return plotType() == kWindow ? std::optional(getPlotWindowArea()) : std::nullopt;
}

Sheet AcDbPlotSettings::sheet() const {
    Sheet sheet = turnedSheet(choices_);
    const AcDbPaperSize printable = printableSize(sheet);
    const std::optional<AcDbExtents2d> area = plotArea();
    const double scale = sheet.millimetresPerUnit = scaleOf(choices_, printable, area);
    // Without an area the stored origin stays, even when centring is chosen. An area of 1000 units
    // at 0.2 covers 200 mm, so on 287 mm it starts at 43.5.
    if (area && choices_.plotCentered)
        sheet.origin = {(printable.width - area->width() * scale) / 2,
                        (printable.height - area->height() * scale) / 2};

    const AcGeVector2d inset{sheet.margins.left + sheet.origin.x, sheet.margins.bottom + sheet.origin.y};
    // The area's lower corner lies inside the paper's by margin plus origin: 5 and 43.5 mm at 0.2
    // put the paper's corner 242.5 units before it.
    const AcGePoint2d corner = (area ? area->minPoint() : AcGePoint2d::kOrigin) - inset / scale;
    sheet.limits = {corner, corner + AcGeVector2d{sheet.size.width, sheet.size.height} / scale};
    return sheet;
}

AcDbPrintScale AcDbPlotSettings::getCustomPrintScale() const {
    if (hasStoredScale(choices_))
        return choices_.customScale;
    // At 0.5 mm per unit, one inch shows 50.8 units.
    return {1.0, millimetresPerPaperUnit(choices_) / sheet().millimetresPerUnit};
}

AcGePoint2d AcDbPlotSettings::getPlotOrigin() const {
    if (!choices_.plotCentered)
        return choices_.origin;
    const AcGePoint2d origin = sheet().origin;
    // The sheet's origin is along the drawing's axes, so a quarter turn is undone to match the
    // stored one.
    return liesSideways(choices_) ? AcGePoint2d(origin.y, origin.x) : origin;
}

} // namespace sheetwright

// How a layout is put on paper. Only what the user chose is stored: the fitted scale, the centred origin and
// the sheet's limits are worked out whenever they are asked for, so they follow every change.
#pragma once

#include "runtime/cad/database/AcDbObject.h"
#include "runtime/cad/geometry/AcDbExtents.h"
#include "runtime/cad/geometry/AcGePoint2d.h"

#include <optional>
#include <string>

namespace sheetwright {

constexpr double kMillimetresPerInch = 25.4;

// Sizes, margins and origins are millimetres, on the paper as it lies in the device: before any rotation.

struct AcDbPaperSize {
    double width = 0.0;
    double height = 0.0;
};

struct AcDbPaperMargins {
    double left = 0.0;
    double bottom = 0.0;
    double right = 0.0;
    double top = 0.0;
};

/// So many paper units, inches or millimetres, show so many drawing units.
struct AcDbPrintScale {
    double numerator = 1.0;
    double denominator = 1.0;
};

class AcDbPlotSettings : public AcDbObject {
    RX_DECLARE_CLASS(AcDbPlotSettings);

public:
    enum PlotType : int { kDisplay = 0, kExtents = 1, kLimits = 2, kView = 3, kWindow = 4, kLayout = 5 };
    enum PlotRotation : int { k0degrees = 0, k90degrees = 1, k180degrees = 2, k270degrees = 3 };
    enum PlotPaperUnits : int { kInches = 0, kMillimeters = 1, kPixels = 2 };

    /// Any other standard scale is also stored as a ratio, and that is what counts.
    enum StdScaleType : int { kScaleToFit = 0, k1_1 = 16 };

    /// The stored settings, as a reader or the validator sets them.
    struct Choices {
        std::u16string plotCfgName;
        std::u16string canonicalMediaName;
        std::u16string plotViewName;
        std::u16string styleSheet;
        AcDbPaperSize paperSize;
        AcDbPaperMargins margins;
        AcGePoint2d origin;
        AcGePoint2d windowMin;
        AcGePoint2d windowMax;
        AcDbPrintScale customScale;
        PlotType plotType = kLayout;
        PlotRotation rotation = k0degrees;
        PlotPaperUnits paperUnits = kMillimeters;
        StdScaleType stdScaleType = k1_1;
        AcDb::ShadePlotType shadePlot = AcDb::kShadePlotAsDisplayed;
        AcDbObjectId shadePlotId;
        std::optional<double>
            defaultLineWeight; ///< In millimetres, where this page does not follow LWDEFAULT.
        bool useStandardScale = false;
        bool plotCentered = false;
        bool plotHidden = false;
        bool plotPlotStyles = true;
        bool plotTransparency = false;
        bool printLineweights = true;
        bool scaleLineweights = false;
        bool drawViewportsFirst = true;

        /// Sets the switches that DXF group 70 holds.
        void setFlags(int flags);
    };

    const Choices& choices() const { return choices_; }
    void setChoices(Choices choices) { change(choices_, std::move(choices)); }

    const std::u16string& getPlotCfgName() const { return choices_.plotCfgName; }
    const std::u16string& getCanonicalMediaName() const { return choices_.canonicalMediaName; }
    const std::u16string& getPlotViewName() const { return choices_.plotViewName; }
    const std::u16string& getCurrentStyleSheet() const { return choices_.styleSheet; }
    AcDbPaperSize getPlotPaperSize() const { return choices_.paperSize; }
    AcDbPaperMargins getPlotPaperMargins() const { return choices_.margins; }
    AcDbExtents2d getPlotWindowArea() const;
    PlotType plotType() const { return choices_.plotType; }
    PlotRotation plotRotation() const { return choices_.rotation; }
    PlotPaperUnits plotPaperUnits() const { return choices_.paperUnits; }
    bool plotCentered() const { return choices_.plotCentered; }
    bool plotPlotStyles() const { return choices_.plotPlotStyles; }
    bool plotTransparency() const { return choices_.plotTransparency; }
    bool printLineweights() const { return choices_.printLineweights; }
    bool scaleLineweights() const { return choices_.scaleLineweights; }
    bool drawViewportsFirst() const { return choices_.drawViewportsFirst; }

    bool plotHidden() const { return choices_.plotHidden; }
    void setPlotHidden(bool hidden) { change(choices_.plotHidden, hidden); }
    AcDb::ShadePlotType shadePlot() const { return choices_.shadePlot; }
    AcDbObjectId shadePlotId() const { return choices_.shadePlotId; }
    void setShadePlot(AcDb::ShadePlotType type) { change(choices_.shadePlot, type); }

    /// The ratio in force: the fitted one when the plot is scaled to fit or the stored one is no ratio.
    AcDbPrintScale getCustomPrintScale() const;

    /// From the corner of the printable area to the corner of what is plotted: the centring offset when
    /// centred.
    AcGePoint2d getPlotOrigin() const;

    /// The sheet as the drawing lies on it, that is turned by the rotation.
    struct Sheet {
        AcDbPaperSize size;
        AcDbPaperMargins margins;
        AcGePoint2d origin;
        double millimetresPerUnit = 1.0;

        /// The part of the drawing, in display coordinates, that the whole sheet covers.
        AcDbExtents2d limits;
    };
    Sheet sheet() const;

protected:
    /// What is plotted, in display coordinates; none when it is the sheet itself.
    virtual std::optional<AcDbExtents2d> plotArea() const;

private:
    Choices choices_;
};

} // namespace sheetwright

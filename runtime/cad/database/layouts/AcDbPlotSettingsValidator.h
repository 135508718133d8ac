// The way to change plot settings, and the one plot device with its papers.
#pragma once

#include "runtime/cad/database/layouts/AcDbPlotSettings.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sheetwright {

constexpr std::u16string_view kPdfPlotDevice = u"Tavenor PDF";

/// A paper of the device, upright.
struct AcPlMedia {
    std::u16string_view canonicalName;
    std::u16string_view localName; ///< As a user says it: "A4", "Letter", "ARCH D".
    AcDbPaperSize size;
    bool isMetric = true;
};

/// The ISO A, ANSI and ARCH papers, each series from small to large.
std::span<const AcPlMedia> pdfDeviceMedia();

/// By either name, in any case; null when there is none.
const AcPlMedia* findMedia(std::u16string_view name);

class AcDbPlotSettingsValidator {
public:
    using Settings = AcDbPlotSettings;

    /// Without a media name the paper stays as it is.
    Acad::ErrorStatus setPlotCfgName(Settings& settings, std::u16string_view device,
                                     std::u16string_view media = {});

    /// The papers of the settings' device; none for a device that is not installed.
    std::vector<std::u16string> canonicalMediaNameList(const Settings& settings) const;
    std::u16string getLocaleMediaName(std::u16string_view canonicalName) const;

    /// Sets the paper's size and margins too.
    Acad::ErrorStatus setCanonicalMediaName(Settings& settings, std::u16string_view media);

    void setPlotType(Settings& settings, Settings::PlotType type);
    void setPlotRotation(Settings& settings, Settings::PlotRotation rotation);
    void setPlotPaperUnits(Settings& settings, Settings::PlotPaperUnits units);
    void setPlotWindowArea(Settings& settings, const AcGePoint2d& min, const AcGePoint2d& max);
    void setPlotCentered(Settings& settings, bool centered);

    /// An empty name switches plot styles off, and any other on.
    void setCurrentStyleSheet(Settings& settings, std::u16string_view name);

    /// Ends centring.
    void setPlotOrigin(Settings& settings, const AcGePoint2d& origin);

    /// Switching it off keeps the ratio that was in force.
    void setUseStandardScale(Settings& settings, bool use);
    void setStdScaleType(Settings& settings, Settings::StdScaleType type);
    Acad::ErrorStatus setCustomPrintScale(Settings& settings, const AcDbPrintScale& scale);
};

} // namespace sheetwright

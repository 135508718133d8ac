// The small enumerations that the database and the graphics interface share. Their numbers are those of DXF.
#pragma once

#include <cstdint>

namespace sheetwright::AcDb {

enum OpenMode : std::uint8_t { kForRead = 0, kForWrite = 1, kForNotify = 2 };

enum Visibility : std::uint8_t { kVisible = 0, kInvisible = 1 };

/// A width in hundredths of a millimetre, or one of the three indirect values.
enum LineWeight : std::int16_t { kLnWtByLwDefault = -3, kLnWtByBlock = -2, kLnWtByLayer = -1, kLnWt000 = 0 };

enum PlotStyleNameType : std::uint8_t {
    kPlotStyleNameByLayer = 0,
    kPlotStyleNameByBlock = 1,
    kPlotStyleNameIsDictDefault = 2,
    kPlotStyleNameById = 3,
};

enum RenderMode : std::uint8_t {
    k2DOptimized = 0,
    kWireframe = 1,
    kHiddenLine = 2,
    kFlatShaded = 3,
    kGouraudShaded = 4,
    kFlatShadedWithWireframe = 5,
    kGouraudShadedWithWireframe = 6,
};

/// How a layout or a viewport is shaded when it is plotted.
enum ShadePlotType : std::uint8_t {
    kShadePlotAsDisplayed = 0,
    kShadePlotWireframe = 1,
    kShadePlotHidden = 2,
    kShadePlotRendered = 3,
    kShadePlotVisualStyle = 4,
    kShadePlotRenderPreset = 5,
};

enum XrefStatus : std::uint8_t {
    kXrfNotAnXref = 0,
    kXrfResolved = 1,
    kXrfUnloaded = 2,
    kXrfUnreferenced = 3,
    kXrfFileNotFound = 4,
    kXrfUnresolved = 5,
};

/// The system variable ATTMODE.
enum AttributeDisplay : std::uint8_t { kAttributesOff = 0, kAttributesNormal = 1, kAttributesAll = 2 };

/// The system variable MEASUREMENT.
enum MeasurementValue : std::uint8_t { kEnglish = 0, kMetric = 1 };

} // namespace sheetwright::AcDb

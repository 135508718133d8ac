// Measure dictionaries, through which a viewer's tools report lengths and areas inside a viewport in the
// drawing's own units.
#pragma once

#include "runtime/folium/api/Handles.h"
#include "runtime/folium/api/Numbers.h"

#include <optional>
#include <span>

namespace sheetwright {

struct LayoutPageSetup;

/// The values of the variable LUNITS.
enum class LinearUnits { Scientific = 1, Decimal = 2, Engineering = 3, Architectural = 4, Fractional = 5 };

/// How lengths are shown.
struct LengthStyle {
    LinearUnits units = LinearUnits::Decimal;
    int precision = 4; ///< LUPREC: decimals, or the power of two of a fraction's denominator
    int mostDecimals = 8;
};

struct MeasuredRegion {
    folium::Rect box;
    double scale = 1; ///< drawing units per unit of the page
};

/// Writes the page's "VP" entry.
void WriteMeasuredRegions(folium::Page* page, std::span<const MeasuredRegion> regions,
                          const LengthStyle& style);

/// The same for the viewports of a page that was drawn on the vector route. One without any gets no entry.
void WriteViewportMeasures(folium::Page* page, const LayoutPageSetup& setup);

} // namespace sheetwright

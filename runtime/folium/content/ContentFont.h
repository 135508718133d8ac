// What text elements need of a font. Every Font that the library hands out is one of these.
#pragma once

#include "runtime/folium/api/ContentObject.h"
#include "runtime/folium/api/Handles.h"
#include "runtime/folium/api/Numbers.h"

#include <string_view>

namespace sheetwright::folium {

/// Lengths are for a font size of 1.
class ContentFont : public Font {
public:
    /// The font's indirect dictionary in `doc`, which is asked for whenever a page or form that uses the font
    /// is written.
    virtual Object dictionary(ObjectDoc& doc) = 0;

    /// Notes that a run shows these codes, and gives the run's advance: (width, 0), or (0, -height) when
    /// vertical.
    virtual Point use(std::string_view codes) = 0;

    virtual double ascent() const = 0;
    virtual double descent() const = 0; // negative below the baseline
};

} // namespace sheetwright::folium

// The PDF resources that are made once for a document and then shared by all its pages.
#pragma once

#include "formats/plotstyles/PlotStyleEntry.h"
#include "runtime/folium/api/Handles.h"

#include <map>

namespace sheetwright {

class ResourceCache {
public:
    /// Forgets what was made for the previous document.
    void reset(folium::ObjectDoc* document);

    /// The space of patterns that are painted in an RGB colour.
    const folium::ColorSpace* patternColorSpace();
    const folium::Pattern* fillPattern(PlotStyleFill style);

    /// Null for an opacity of 1, which needs no state.
    const folium::ExtGState* opacityState(double opacity);

private:
    folium::ObjectDoc* ownerDocument_ = nullptr;
    const folium::ColorSpace* patternColorSpace_ = nullptr;
    std::map<PlotStyleFill, const folium::Pattern*> fillPatterns_;
    std::map<double, const folium::ExtGState*> opacityStates_;
};

} // namespace sheetwright

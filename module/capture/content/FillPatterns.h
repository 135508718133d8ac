// The fill styles of plot styles, as tiling patterns that take the entity's colour. Their sizes are points
// on the page, whatever the drawing's scale.
#pragma once

#include "formats/plotstyles/PlotStyleEntry.h"
#include "runtime/folium/api/Handles.h"
#include "runtime/folium/api/Numbers.h"
#include "runtime/folium/api/PathData.h"

#include <vector>

namespace sheetwright {

struct PatternCell {
    std::vector<folium::PathWord> pathData;
    double size = 0; ///< of the square that holds the cell
    double step = 0; ///< from one cell to the next, both ways
    folium::Matrix matrix;
    folium::PaintOp paintOp = folium::PaintOp::Stroke;
};

/// A style that is none of the eight patterns gives a solid cell.
PatternCell PatternCellFor(PlotStyleFill style);

const folium::Pattern* WriteTilingPattern(folium::ObjectDoc* document, const PatternCell& cell);

} // namespace sheetwright

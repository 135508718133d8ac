// The lines that make up the eight patterned fill styles. Their sizes are points on the page, whatever the
// drawing's scale.
#pragma once

#include "formats/plotstyles/PlotStyleEntry.h"
#include "runtime/cad/geometry/AcGePoint2d.h"

#include <vector>

namespace sheetwright {

struct FillStyleCell {
    static constexpr double kLineWidth = 0.12;

    std::vector<std::vector<AcGePoint2d>> lines;
    bool isClosed = false;
    double size = 0;  ///< of the square that holds the cell
    double step = 0;  ///< from one cell to the next, both ways
    double angle = 0; ///< by which the whole pattern is turned
};

/// A style that is none of the patterns has no lines.
FillStyleCell fillStyleCell(PlotStyleFill style);

} // namespace sheetwright

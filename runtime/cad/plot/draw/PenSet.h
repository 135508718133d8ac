// The pens of one plot: what the layout's settings and its plot style table make of an entity's properties.
#pragma once

#include "formats/plotstyles/PlotStyleTable.h"
#include "runtime/cad/database/tables/AcDbLinetypeTableRecord.h"
#include "runtime/cad/plot/page/Surface.h"
#include "runtime/cad/rx/AcCmColor.h"

#include <map>
#include <unordered_map>

namespace sheetwright {
class AcDbLayout;
}

namespace sheetwright::plot {

/// Properties of which none is ByLayer or ByBlock.
struct Look {
    AcCmEntityColor color = AcCmEntityColor::fromIndex(AcCmEntityColor::kACIforeground);
    AcDb::LineWeight lineWeight = AcDb::kLnWtByLwDefault;
    AcDbObjectId linetypeId;
    AcDbObjectId plotStyleNameId;
    std::uint8_t alpha = AcCmTransparency::kOpaque;
};

class PenSet {
public:
    PenSet(const AcDbLayout& layout, Transparency transparency);

    /// Of the layout's own plane.
    double pointsPerUnit() const { return pointsPerUnit_; }

    Pen penFor(const Look& look);

    /// The linetype, in points, that the plot style puts in the place of the entity's; null when it keeps
    /// that.
    const AcDbLinetypeTableRecord* styleLinetypeFor(const Look& look);

private:
    void loadStyles(const AcDbLayout& layout);
    const PlotStyleEntry* styleOf(const Look& look);

    const AcDbDatabase& database_;
    double pointsPerUnit_ = 1;
    double pointsPerWeight_ = 0; ///< per millimetre of line weight
    double defaultWeight_ = 0;   ///< in millimetres
    bool plotsTransparency_ = false;
    Transparency transparency_;

    PlotStyleTable table_;
    std::unordered_map<AcDbObjectId, const PlotStyleEntry*> namedStyles_;
    std::map<std::int32_t, AcDbLinetypeTableRecord> styleLinetypes_;
};

} // namespace sheetwright::plot

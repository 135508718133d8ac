/*
 * Keeps a linetype's dashes and the length of their pattern, and reads dashes by index without
 * failing.
 */
#include "runtime/cad/database/tables/AcDbLinetypeTableRecord.h"

#include <algorithm>
#include <cmath>

namespace sheetwright {

RX_DEFINE_CLASS(AcDbLinetypeTableRecord, AcDbSymbolTableRecord, u"LTYPE");

void AcDbLinetypeTableRecord::setDashes(std::vector<AcDbLinetypeDash> dashes) {
    change(dashes_, std::move(dashes));
    patternLength_ = 0.0;
    // Gaps are negative but take up room: 0.5, -0.25 and 0 add up to 0.75.
    for (const AcDbLinetypeDash& dash : dashes_)
        patternLength_ += std::abs(dash.length);
}

// Added dashes are dots, a negative count clears the list, and the pattern length stays.
void AcDbLinetypeTableRecord::setNumDashes(int count) {
    willChange();
    dashes_.resize(static_cast<std::size_t>(std::max(count, 0)));
}

const AcDbLinetypeDash& AcDbLinetypeTableRecord::dashAt(int index) const {
    static const AcDbLinetypeDash kDot;
    return index >= 0 && index < numDashes() ? dashes_[static_cast<std::size_t>(index)] : kDot;
}

} // namespace sheetwright

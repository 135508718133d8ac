// Where each character of a drawing's text stands. A plot has only their strokes and outlines, so this is
// asked of the host's text layout.
#pragma once

#include "runtime/cad/geometry/AcGePoint3d.h"

#include <vector>

namespace sheetwright {

class AcDbEntity;

struct HiddenTextChar {
    AcGePoint3d position; ///< on the baseline
    double advance = 0;
    char32_t code = 0;
};

/// Characters of one format, in reading order and in the coordinates of their entity. Their lengths count in
/// multiples of the two vectors, which carry the text's size, slant and mirroring.
struct HiddenTextLine {
    AcGeVector3d direction;
    AcGeVector3d up;
    double ascent = 1;
    double descent = 0;
    double tracking = 1; ///< a factor on each character's advance
    std::vector<HiddenTextChar> chars;
};

/// A line for each run of a single-line or multiline text; none for any other entity.
std::vector<HiddenTextLine> CollectTextEntityLines(const AcDbEntity& entity);

} // namespace sheetwright

// A multiline text as a drawing stores it, and its layout.
#pragma once

#include "runtime/cad/geometry/AcGePoint3d.h"
#include "runtime/cad/rx/AcCmColor.h"
#include "runtime/cad/rx/AcDbObjectId.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sheetwright {
class AcGeMatrix3d;
}

namespace sheetwright::typeset {

struct TypesetText;

/// The point of the text's box that lies at its location. The numbers are those of DXF.
enum class Attachment : std::uint8_t {
    TopLeft = 1,
    TopCenter,
    TopRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

enum class FlowDirection : std::uint8_t { LeftToRight = 1, TopToBottom = 3, ByStyle = 5 };

struct LineSpacing {
    double factor = 1;  ///< on five thirds of the text height
    bool exact = false; ///< otherwise tall characters push their lines apart
};

/// What a mask in the colour of the background is filled with.
constexpr AcCmEntityColor kPaperColor{255, 255, 255};

struct Backdrop {
    std::optional<AcCmEntityColor> fill;
    bool framed = false;
    double scale = 1.5; ///< the margin is the text height times what this exceeds 1 by
};

struct Columns {
    int count = 1; ///< the last one takes whatever is left; 0 for as many as are needed
    double gutter = 0;
    bool rightToLeft = false;
    bool breakOnlyAtCodes = false; ///< for contents that say where each column ended in their own font

    /// Of each column; the last height also holds for those after it. 0, or none, is no limit.
    std::vector<double> heights;

    double heightOf(std::size_t column) const {
        return heights.empty() ? 0 : heights[std::min(column, heights.size() - 1)];
    }
};

struct MultilineText {
    std::u16string contents;
    AcDbObjectId styleId;
    AcGePoint3d location;
    AcGeVector3d normal = AcGeVector3d::kZAxis;
    AcGeVector3d direction = AcGeVector3d::kXAxis;
    double height = 1;
    double width = 0;     ///< of a column; at 0, lines are not wrapped
    double codeScale = 1; ///< on the absolute lengths in the contents, which transforms do not rewrite
    Attachment attachment = Attachment::TopLeft;
    FlowDirection flow = FlowDirection::ByStyle;
    LineSpacing spacing;
    Backdrop backdrop;
    Columns columns;

    /// False, with nothing changed, for a transform that flattens the characters. They are never
    /// stretched or slanted.
    bool transformBy(const AcGeMatrix3d& transform);
};

TypesetText layOut(const MultilineText& text);

} // namespace sheetwright::typeset

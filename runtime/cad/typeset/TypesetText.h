// A text after its layout: pieces in one font each, at their places in the text's plane.
#pragma once

#include "runtime/cad/geometry/AcDbExtents.h"
#include "runtime/cad/geometry/AcGeMatrix3d.h"
#include "runtime/cad/graphics/AcGiTextStyle.h"
#include "runtime/cad/rx/AcCmColor.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace sheetwright {
class AcGiCommonDraw;
}

namespace sheetwright::typeset {

/// What one text primitive draws.
struct Fragment {
    std::u16string text;
    AcGiTextStyle style;
    AcGePoint2d position; ///< the left end of its baseline
    double advance = 0;
    std::optional<AcCmEntityColor> color; ///< none for the entity's own
    bool raw = true;
};

/// The bar or the slash of a fraction.
struct Rule {
    AcGePoint2d from;
    AcGePoint2d to;
    std::optional<AcCmEntityColor> color;
};

struct TypesetText {
    /// From the plane of the layout to the entity's coordinates; mirrored for a mirrored text.
    AcGeMatrix3d toWorld;
    AcGeVector3d normal = AcGeVector3d::kZAxis;
    AcGeVector3d direction = AcGeVector3d::kXAxis;

    std::vector<Fragment> fragments;
    std::vector<Rule> rules;
    std::vector<double> baselines; ///< of the lines of a multiline text
    AcDbExtents2d ink;

    /// A box around each column, which may be filled and framed.
    std::vector<AcDbExtents2d> panels;
    std::optional<AcCmEntityColor> panelFill;
    bool panelsFramed = false;

    AcGePoint3d inWorld(const AcGePoint2d& point) const { return toWorld * AcGePoint3d(point); }

    std::optional<AcDbExtents> extents() const;
    void draw(AcGiCommonDraw& draw) const;
};

std::array<AcGePoint3d, 4> cornersOf(const AcDbExtents2d& box, const AcGeMatrix3d& toWorld);

} // namespace sheetwright::typeset

// Text as plain geometry, for a device that has no fonts: the strokes of shape fonts and the outlines
// of faces.
#pragma once

#include "runtime/cad/geometry/AcGePoint3d.h"

#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace sheetwright {
struct AcGiTextStyle;
}

namespace sheetwright::typeset {

struct TextTracer {
    /// How far a chord may stray from the curve for which it stands.
    double deviation = 0.001;

    std::function<void(std::span<const AcGePoint3d> polyline)> stroke;

    /// Gets one character's closed contours, to be filled by the non-zero rule.
    std::function<void(std::span<const std::vector<AcGePoint3d>> contours)> fill;

    /// Takes the arguments of the text primitive.
    void trace(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
               std::u16string_view text, bool raw, const AcGiTextStyle& style) const;
};

} // namespace sheetwright::typeset

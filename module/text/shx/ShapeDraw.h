// The pen through which the strokes of shape fonts reach the page, with the traits and the clip in force.
#pragma once

#include "formats/shx/GlyphDraw.h"
#include "runtime/cad/geometry/AcDbExtents.h"

#include <array>
#include <cstddef>

namespace sheetwright {

class ShapeDraw final : public GlyphDraw {
public:
    explicit ShapeDraw(const AcGeMatrix3d& glyphToWorld);

    /// The pen stays where it is in the world.
    void setTransform(const AcGeMatrix3d& glyphToWorld) override;

    /// Connected strokes are drawn as one polyline, when the pen is lifted from them.
    void moveTo(const AcGePoint3d& point) override;
    void lineTo(const AcGePoint3d& point) override;
    void arc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius,
             const AcGeVector3d& startVector, double sweep) override;
    void endCharacter(const AcGePoint3d& origin) override;

    /// Everything the pen touched, lifted or not, in glyph space.
    const AcDbExtents& extents() const { return extents_; }

private:
    void drawStroke();

    bool uniformScale_ = true;
    AcDbExtents extents_;
    std::array<AcGePoint3d, 64> stroke_; ///< in the world; its last point is the pen's position
    std::size_t strokeSize_ = 1;
};

} // namespace sheetwright

// The pen through which the strokes of shape fonts reach the page, with the traits and the clip in force.
#pragma once

#include "formats/shx/GlyphDraw.h"
#include "module/capture/content/RecurringFigures.h"
#include "runtime/cad/geometry/AcDbExtents.h"

#include <array>
#include <cstddef>
#include <optional>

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
    /// A character is drawn once for each key and the way it lies on the page, and placed again after.
    bool redrawCharacter(const CharacterKey& key, AcGePoint3d& position) override;
    void endCharacter(const AcGePoint3d& origin, const AcGePoint3d& end,
                      const CharacterKey* repeatable) override;

    /// Everything the pen touched, lifted or not, in glyph space.
    const AcDbExtents& extents() const { return extents_; }

private:
    void drawStroke();
    void touch(const AcGePoint3d& point);
    const AcGeVector2d& baselineOnPage();

    /// Of the character being drawn, while it may be remembered.
    struct Recording {
        FigureKey key;
        AcDbExtents ink;
    };

    bool uniformScale_ = true;
    AcDbExtents extents_;
    std::array<AcGePoint3d, 64> stroke_; ///< in the world; its last point is the pen's position
    std::size_t strokeSize_ = 1;
    AcGePoint3d penAt_; ///< in glyph space
    std::optional<Recording> recording_;
    std::optional<std::optional<std::array<double, 4>>> toPage_; ///< known once it was asked for
    std::optional<AcGeVector2d> baselineOnPage_;                 ///< likewise
};

} // namespace sheetwright

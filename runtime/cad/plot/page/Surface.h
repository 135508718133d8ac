// What is left of a drawing when it reaches the printer: straight lines and flat areas on the page. A point's
// x and y are in points, and its z grows toward the viewer.
#pragma once

#include "formats/plotstyles/PlotStyleEntry.h"
#include "runtime/cad/geometry/AcDbExtents.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace sheetwright::plot {

using Points = std::span<const AcGePoint3d>;

/// The last point is joined to the first.
using Ring = std::vector<AcGePoint3d>;
using Rings = std::span<const Ring>;

constexpr double kPointsPerMillimetre = 72 / 25.4;
constexpr std::uint32_t kWhite = 0xFFFFFF;

/// Flattened, whatever is transparent looks as it would on bare paper.
enum class Transparency { Kept, Flattened };

struct Pen {
    std::uint32_t rgb = 0;
    bool isGray = false;
    std::uint8_t alpha = 255;
    double inkShare =
        1;            ///< What flattening has left of the colour, and is to leave of gradients and pictures.
    double width = 0; ///< in points; 0 is the thinnest line
    PlotStyleEnd end = PlotStyleEnd::Object;
    PlotStyleJoin join = PlotStyleJoin::Object;
    PlotStyleFill fillStyle = PlotStyleFill::Object;

    bool operator==(const Pen&) const = default;
};

enum class FillRule { EvenOdd, NonZero };

/// Only what lies within an odd number of the rings shows, and within the outer clip.
struct Clip {
    using Ptr = std::shared_ptr<const Clip>;

    Ptr outer;
    std::vector<Ring> outline;
    AcDbExtents2d box; ///< around all that can show
};

struct ShadedCorner {
    AcGePoint3d point;
    std::uint32_t rgb = 0;
};

struct Picture;

/// The lower left, the lower right and the upper left corner of a picture.
using PictureCorners = std::array<AcGePoint3d, 3>;

class Surface {
public:
    /// For everything that follows; null is no clip.
    virtual void setClip(const Clip::Ptr& clip) = 0;

    /// Two equal points make a dot.
    virtual void stroke(Points points, const Pen& pen) = 0;
    virtual void fill(Rings rings, FillRule rule, const Pen& pen) = 0;

    /// A side of a body, which hides what lies behind it.
    virtual void face(const Ring& corners, const Pen& pen) = 0;

    /// Triangles, three corners each, whose colours blend. Of the pen only its opacity counts.
    virtual void blend(std::span<const ShadedCorner> corners, const Pen& pen) = 0;

    virtual void picture(const std::shared_ptr<const Picture>& picture, const PictureCorners& corners,
                         const Pen& pen) = 0;

    virtual void marker(Points triangle) = 0;

protected:
    ~Surface() = default;
};

inline AcDbExtents2d boxOnPage(Points points) {
    AcDbExtents2d box;
    for (const AcGePoint3d& point : points)
        box.addPoint(point.xy());
    return box;
}

} // namespace sheetwright::plot

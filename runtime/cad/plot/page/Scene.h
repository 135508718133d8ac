// Holds back everything that a hidden-line or shaded view shows until it is known what lies in front of what.
// Areas are then painted from the back to the front, and over them the parts of lines that no area hides.
#pragma once

#include "runtime/cad/plot/page/PaintingOrder.h"

#include <functional>

namespace sheetwright::plot {

class Scene final : public Surface {
public:
    explicit Scene(Surface& page) : page_(page) {}

    void setClip(const Clip::Ptr& clip) override { clip_ = clip; }
    void stroke(Points points, const Pen& pen) override;
    void fill(Rings rings, FillRule rule, const Pen& pen) override;
    void face(const Ring& corners, const Pen& pen) override;
    void blend(std::span<const ShadedCorner> corners, const Pen& pen) override;
    void picture(const std::shared_ptr<const Picture>& picture, const PictureCorners& corners,
                 const Pen& pen) override;
    void marker(Points triangle) override;

    /// Passes on all that was held back.
    void flush();

private:
    struct Line {
        Clip::Ptr clip;
        Pen pen;
        std::vector<AcGePoint3d> points;
        std::size_t areasBefore = 0;
    };

    struct Area {
        Clip::Ptr clip;
        std::function<void()> paint;
        bool isBlank = false; ///< white, and so of use only over something else
    };

    void addArea(Ring outline, std::function<void()> paint);
    /// For the area that was added last.
    void addOccluders(Rings rings);

    void paint(const Area& area);
    void paintAsDrawn();
    void paintByDepth();
    void strokeVisibleParts(const Line& line);

    Surface& page_;
    Clip::Ptr clip_;
    std::vector<Line> lines_;
    std::vector<Area> areas_;
    std::vector<AreaOutline> outlines_; ///< one for each area
    Occluders occluders_;
};

} // namespace sheetwright::plot

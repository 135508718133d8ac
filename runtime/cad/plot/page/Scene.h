// Holds back everything that a hidden-line or shaded view shows until it is known what lies in front of what.
// Areas are then painted from the back to the front, and over them the parts of lines that no area hides.
#pragma once

#include "runtime/cad/plot/page/Occluders.h"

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
    /// A line, or an area that paints itself.
    struct Item {
        Clip::Ptr clip;
        Pen pen;
        std::vector<AcGePoint3d> line = {};
        std::function<void()> paint = {};
        double nearness = 0;
        bool isBlank = false; ///< white, and so of use only over something else
    };

    void addArea(Points points, std::function<void()> paint);
    void addOccluders(Rings rings);
    void sortByDepth();
    void strokeVisibleParts(const Item& item);

    Surface& page_;
    Clip::Ptr clip_;
    std::vector<Item> items_;
    Occluders occluders_;
    bool hasFaces_ = false;
};

} // namespace sheetwright::plot

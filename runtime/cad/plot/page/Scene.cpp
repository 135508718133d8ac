/*
 * Collects lines and areas, with copies of all that their painting needs, and passes them to the
 * page at a flush. Areas and outlines share their numbering, and the occluders carry the same
 * numbers, so an area must be added before its occluders. With a face among the outlines, areas go
 * out by depth and then the visible parts of lines; without one, everything keeps the order in
 * which it was drawn.
 */
#include "runtime/cad/plot/page/Scene.h"

#include "runtime/cad/plot/page/PolylineRuns.h"

#include <algorithm>

namespace sheetwright::plot {

void Scene::stroke(Points points, const Pen& pen) {
    // The count of areas so far is the line's place among them, should the drawing keep its order.
    lines_.push_back({clip_, pen, {points.begin(), points.end()}, areas_.size()});
}

void Scene::fill(Rings rings, FillRule rule, const Pen& pen) {
    // The first ring alone stands for the fill in the painting order, so there must be one. The
    // rings are copied because the caller's span need not last until the flush.
    addArea(rings.front(),
            [=, this, kept = std::vector(rings.begin(), rings.end())] { page_.fill(kept, rule, pen); });
    if (rule == FillRule::EvenOdd && pen.alpha == 255)
        addOccluders(rings);
}

void Scene::face(const Ring& corners, const Pen& pen) {
    // Unlike a fill, a face hides lines whatever its opacity.
    addArea(corners, [=, this] { page_.face(corners, pen); });
    areas_.back().isBlank = pen.rgb == kWhite;
    outlines_.back().isFace = true;

    // A warped face may look crossed, which its two halves never do.
    if (corners.size() == 4 && !triangulate({&corners, 1})) {
        addOccluders(std::vector<Ring>{{corners[0], corners[1], corners[2]}});
        addOccluders(std::vector<Ring>{{corners[0], corners[2], corners[3]}});
    } else {
        addOccluders({&corners, 1});
    }
}

void Scene::blend(std::span<const ShadedCorner> corners, const Pen& pen) {
    // Two corners are enough to give the blend a depth and a line along which overlaps are found.
    // It hides no lines itself.
    addArea({corners.front().point, corners.back().point},
            [=, this, kept = std::vector(corners.begin(), corners.end())] { page_.blend(kept, pen); });
}

void Scene::picture(const std::shared_ptr<const Picture>& picture, const PictureCorners& corners,
                    const Pen& pen) {
    const auto& [origin, right, top] = corners;
    addArea({origin, right, top + (right - origin), top},
            [=, this] { page_.picture(picture, corners, pen); });
}

void Scene::marker(Points triangle) {
    // Whatever was held back goes out first, so the marker lies on top of it.
    flush();
    page_.setClip(clip_);
    page_.marker(triangle);
}

void Scene::addArea(Ring outline, std::function<void()> paint) {
    areas_.push_back({clip_, std::move(paint)});
    outlines_.push_back({std::move(outline)});
}

void Scene::addOccluders(Rings rings) {
    // Rings that cannot be cut into triangles yield none, and so hide nothing.
    for (const Triangle& triangle : triangulate(rings).value_or(std::vector<Triangle>()))
        occluders_.add(triangle, areas_.size() - 1, clip_ ? clip_->box : boxOnPage(triangle));
}

// A drawing without bodies keeps its own order, in which a mask covers lines as well.
void Scene::flush() {
    if (std::ranges::any_of(outlines_, &AreaOutline::isFace))
        paintByDepth();
    else
        paintAsDrawn();
    lines_.clear();
    areas_.clear();
    outlines_.clear();
    occluders_ = {};
}

void Scene::paint(const Area& area) {
    page_.setClip(area.clip);
    area.paint();
}

void Scene::paintAsDrawn() {
    std::size_t painted = 0;
    for (const Line& line : lines_) {
        while (painted < line.areasBefore)
            paint(areas_[painted++]);
        page_.setClip(line.clip);
        page_.stroke(line.points, line.pen);
    }
    while (painted < areas_.size())
        paint(areas_[painted++]);
}

void Scene::paintByDepth() {
    occluders_.index();
    // White areas with nothing but bare paper beneath are not painted. From the first area with
    // ink on, white ones are needed again to cover what is behind them. If all are white, they
    // still hide lines through the occluders.
    if (!std::ranges::all_of(areas_, &Area::isBlank)) {
        bool hasInk = false;
        for (const std::size_t number : paintingOrder(outlines_, occluders_)) {
            hasInk = hasInk || !areas_[number].isBlank;
            if (hasInk)
                paint(areas_[number]);
        }
    }
    for (const Line& line : lines_)
        strokeVisibleParts(line);
}

void Scene::strokeVisibleParts(const Line& line) {
    page_.setClip(line.clip);
    const Points points = line.points;
    PolylineRuns runs([&](Points run) { page_.stroke(run, line.pen); });
    for (std::size_t i = 1; i < points.size(); ++i)
        runs.addSegment(points[i - 1], points[i], occluders_.visibleParts(points[i - 1], points[i]));
    // A run that reaches the end of the line is still open and would be lost without this.
    runs.finish();
}

} // namespace sheetwright::plot

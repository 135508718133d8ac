#include "runtime/cad/plot/page/Scene.h"

#include "runtime/cad/plot/page/PolylineRuns.h"

#include <algorithm>
#include <cmath>

namespace sheetwright::plot {

void Scene::stroke(Points points, const Pen& pen) {
    items_.push_back({.clip = clip_, .pen = pen, .line = {points.begin(), points.end()}});
}

void Scene::fill(Rings rings, FillRule rule, const Pen& pen) {
    if (rule == FillRule::EvenOdd && pen.alpha == 255)
        addOccluders(rings);
    addArea(rings.front(),
            [=, this, kept = std::vector(rings.begin(), rings.end())] { page_.fill(kept, rule, pen); });
}

void Scene::face(const Ring& corners, const Pen& pen) {
    hasFaces_ = true;
    // A warped face may look crossed, which its two halves never do.
    const std::size_t count = corners.size();
    if (count == 4 && !triangulate({&corners, 1})) {
        addOccluders(std::vector<Ring>{{corners[0], corners[1], corners[2]}});
        addOccluders(std::vector<Ring>{{corners[0], corners[2], corners[3]}});
    } else {
        addOccluders({&corners, 1});
    }
    addArea(corners, [=, this] { page_.face(corners, pen); });
    items_.back().isBlank = pen.rgb == kWhite;
}

void Scene::blend(std::span<const ShadedCorner> corners, const Pen& pen) {
    addArea({&corners.front().point, 1},
            [=, this, kept = std::vector(corners.begin(), corners.end())] { page_.blend(kept, pen); });
}

void Scene::picture(const std::shared_ptr<const Picture>& picture, const PictureCorners& corners,
                    const Pen& pen) {
    addArea(std::span(corners).last(2), [=, this] { page_.picture(picture, corners, pen); });
}

void Scene::marker(Points triangle) {
    flush();
    page_.setClip(clip_);
    page_.marker(triangle);
}

void Scene::addArea(Points points, std::function<void()> paint) {
    double sum = 0;
    for (const AcGePoint3d& point : points)
        sum += point.z;
    // Rounded, so that areas in one plane keep their order.
    const double nearness = std::round(100 * sum / double(points.size()));
    items_.push_back({.clip = clip_,
                      .pen = {},
                      .paint = std::move(paint),
                      .nearness = std::isnan(nearness) ? 0 : nearness});
}

void Scene::addOccluders(Rings rings) {
    for (const Triangle& triangle : triangulate(rings).value_or(std::vector<Triangle>()))
        occluders_.add(triangle, clip_ ? clip_->box : boxOnPage(triangle));
}

void Scene::sortByDepth() {
    std::ranges::stable_sort(items_, {},
                             [](const Item& item) { return std::pair(!item.paint, item.nearness); });
    items_.erase(items_.begin(), std::ranges::find_if_not(items_, &Item::isBlank));
}

// A flat drawing keeps its own order, in which a mask covers lines as well.
void Scene::flush() {
    if (hasFaces_) {
        sortByDepth();
        occluders_.index();
    }
    for (const Item& item : items_) {
        page_.setClip(item.clip);
        if (item.paint)
            item.paint();
        else if (hasFaces_)
            strokeVisibleParts(item);
        else
            page_.stroke(item.line, item.pen);
    }
    items_.clear();
    occluders_ = {};
    hasFaces_ = false;
}

void Scene::strokeVisibleParts(const Item& item) {
    PolylineRuns runs([&](Points run) { page_.stroke(run, item.pen); });
    for (std::size_t i = 1; i < item.line.size(); ++i)
        runs.addSegment(item.line[i - 1], item.line[i],
                        occluders_.visibleParts(item.line[i - 1], item.line[i]));
    runs.finish();
}

} // namespace sheetwright::plot

/*
 * Carries points from model to world to page and passes what remains visible to the surface. Two
 * stacks steer this: placements hold the combined transforms, bounds hold the clip, page window
 * and cutting planes. Strokes and rings first try the quick way, projecting every point and
 * checking that none needs cutting. Otherwise they are cut in the world, against planes that stand
 * for the window's sides and the depth range, and only then projected. The surface's clip is kept
 * in step with the top of the bounds stack.
 */
#include "runtime/cad/plot/draw/Projector.h"

#include "runtime/cad/geometry/BoxClipping.h"
#include "runtime/cad/graphics/AcGiClipBoundary.h"
#include "runtime/cad/plot/page/PolylineRuns.h"
#include "runtime/system/WorkBudget.h"

#include <algorithm>

namespace sheetwright::plot {
namespace {

// In points.
constexpr double kDeviation = 0.04;
// The window is widened by this much so that a line running just outside it is kept, because its
// width may still reach in.
constexpr double kWidestPenReach = 10;

std::vector<AcGePoint3d> transformed(const AcGeMatrix3d& matrix, Points points) {
    std::vector<AcGePoint3d> images;
    images.reserve(points.size());
    for (const AcGePoint3d& point : points)
        images.push_back(matrix * point);
    return images;
}

/// Before the division by w, a side of the page is a plane in the world, also in perspective.
HalfSpace sideOfPage(const AcGeMatrix3d& worldToPage, int axis, double position, double inward) {
    // Multiplying x / w >= position by w gives a linear test: the axis row minus position times
    // the last row. With x on the page = 2x and w = 1, a left side at 10 gives 2x - 10, which is
    // not negative from x = 5 on.
    const auto entry = [&](int column) {
        return inward * (worldToPage(axis, column) - position * worldToPage(3, column));
    };
    return {{entry(0), entry(1), entry(2)}, entry(3)};
}

Ring cutTo(const HalfSpace& space, const Ring& ring) {
    Ring kept;
    // Each edge, including the one back to the start, adds its first corner if inside and the
    // crossing if its ends lie on opposite sides. Values 3 and -1 cross at 3 / 4 of the way. A
    // corner exactly on the plane gives a product of 0 and is not added twice.
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const AcGePoint3d& next = ring[(i + 1) % ring.size()];
        const double here = space.valueAt(ring[i]);
        const double there = space.valueAt(next);
        if (here >= 0)
            kept.push_back(ring[i]);
        if (here * there < 0)
            kept.push_back(interpolate(ring[i], next, here / (here - there)));
    }
    return kept;
}

bool liesWithin(std::span<const HalfSpace> spaces, const AcGePoint3d& point) {
    return std::ranges::all_of(spaces, [&](const HalfSpace& space) { return space.valueAt(point) >= 0; });
}

std::uint32_t dimmed(std::uint32_t rgb, double light) {
    return kWhite - tinted(kWhite - rgb, light);
}

} // namespace

Projector::Projector(const View& view, Surface& surface) : view_(view), surface_(surface) {
    // A bare entry gives the first pushTransform something to multiply onto; that push then works
    // out the real page matrix and scale.
    placements_.emplace_back();
    pushTransform(AcGeMatrix3d::kIdentity);
    pushBounds(view.clip, view.window.grownBy(kWidestPenReach), view.depthRange);
}

void Projector::pushTransform(const AcGeMatrix3d& transform) {
    constexpr double kSmallestScale = 1e-30;
    const AcGeMatrix3d toWorld = modelToWorld() * transform;
    const AcGeMatrix3d toPage = view_.worldToPage * toWorld;
    // The lower limit keeps deviation() finite when a transform flattens everything to nothing.
    placements_.push_back({toWorld, toPage, std::max(kSmallestScale, toPage.scale())});
}

void Projector::pushBounds(Clip::Ptr clip, const AcDbExtents2d& window, std::vector<HalfSpace> depthRange) {
    const AcGeMatrix3d& toPage = view_.worldToPage;
    std::vector<HalfSpace> all = depthRange;
    all.insert(all.end(),
               {sideOfPage(toPage, 0, window.minPoint().x, 1), sideOfPage(toPage, 0, window.maxPoint().x, -1),
                sideOfPage(toPage, 1, window.minPoint().y, 1),
                sideOfPage(toPage, 1, window.maxPoint().y, -1)});
    // The surface gets its copy before the pointer is moved into the new entry. The window may
    // refer to the current top entry; it is copied into the new one before the vector grows.
    surface_.setClip(clip);
    bounds_.push_back({std::move(clip), window, std::move(depthRange), std::move(all)});
}

void Projector::pushClip(const AcGiClipBoundary& boundary) {
    // Starts from the enclosing range, so nested clips can only narrow the depth. The planes are
    // stored in world coordinates and stay put when transforms are pushed later.
    std::vector<HalfSpace> depthRange = bounds_.back().depthRange;
    const AcGeMatrix3d worldToClip = (modelToWorld() * boundary.clipSpaceToBlock()).inverse();
    if (boundary.frontClipZ)
        depthRange.push_back(HalfSpace::below(worldToClip, *boundary.frontClipZ));
    if (boundary.backClipZ)
        depthRange.push_back(HalfSpace::above(worldToClip, *boundary.backClipZ));

    // The outline itself may well lie outside the depth range.
    pushBounds(bounds_.back().clip, window(), {});
    Ring outline = project(boundary.polygon());
    bounds_.pop_back();
    // A boundary with nothing left on the page becomes a triangle of no area, so the clip still
    // has a ring and encloses nothing.
    if (outline.empty())
        outline.assign(3, AcGePoint3d(window().minPoint()));

    const AcDbExtents2d box = boxOnPage(outline);
    const AcDbExtents2d reach = box.grownBy(kWidestPenReach);
    // The new window never exceeds the old one. With a window of 0 to 100 and a box of 90 to 120,
    // the reach is 80 to 130 and the result 80 to 100.
    pushBounds(std::make_shared<Clip>(Clip{bounds_.back().clip, {std::move(outline)}, box}),
               {closestPointInBox(reach.minPoint(), window()), closestPointInBox(reach.maxPoint(), window())},
               std::move(depthRange));
}

void Projector::popClip() {
    bounds_.pop_back();
    surface_.setClip(bounds_.back().clip);
}

double Projector::deviation() const {
    return kDeviation / scale();
}

AcGeVector3d Projector::viewDirection() const {
    return modelToWorld().inverse() * view_.eyeToWorld.zAxis();
}

bool Projector::seesFaceOn(const AcGeVector3d& normal) const {
    return (modelToWorld() * normal).isParallelTo(view_.eyeToWorld.zAxis());
}

// In perspective the answer is a cautious yes, leaving the decision to the cutting. The box is
// taken by value because it is transformed in place.
bool Projector::mayShow(AcDbExtents box) const {
    if (modelToPage().isPerspective())
        return true;
    box.transformBy(modelToPage());
    return box.xy().intersects(window());
}

bool Projector::mayShow(const AcGePoint3d& point, double reach) const {
    return modelToPage().isPerspective() ||
           window().grownBy(reach * scale()).contains((modelToPage() * point).xy());
}

// Stops at the first point that fails, leaving the output incomplete, so callers must not use it
// after a false. The work is charged for all points beforehand.
bool Projector::projectWhole(Points points, std::vector<AcGePoint3d>& projected) const {
    WorkBudget::spend(WorkBudget::kPlottedPoint * static_cast<double>(points.size()));
    const Bounds& bounds = bounds_.back();
    projected.clear();
    for (const AcGePoint3d& point : points) {
        projected.push_back(modelToPage() * point);
        if (!bounds.window.contains(projected.back().xy()) ||
            (!bounds.depthRange.empty() && !liesWithin(bounds.depthRange, modelToWorld() * point)))
            return false;
    }
    return true;
}

Ring Projector::project(Points ring) const {
    Ring result;
    if (!projectWhole(ring, result)) {
        result = transformed(modelToWorld(), ring);
        for (const HalfSpace& space : bounds_.back().all)
            result = cutTo(space, result);
        result = transformed(view_.worldToPage, result);
    }
    // Fewer than three corners, or any coordinate that is not finite, counts as no area.
    return result.size() > 2 && std::ranges::all_of(result, &AcGePoint3d::isFinite) ? result : Ring();
}

void Projector::stroke(Points points, const Pen& pen) {
    if (points.size() < 2)
        return;
    if (projectWhole(points, projected_))
        return surface_.stroke(projected_, pen);

    const std::vector<AcGePoint3d> inWorld = transformed(modelToWorld(), points);
    PolylineRuns runs([&](Points run) { surface_.stroke(transformed(view_.worldToPage, run), pen); });
    for (std::size_t i = 1; i < inWorld.size(); ++i) {
        const AcGePoint3d& from = inWorld[i - 1];
        const AcGePoint3d& to = inWorld[i];
        // The planes narrow the visible part of each segment. A value of 2 at the start that
        // changes by -8 along the segment keeps the first quarter. A segment of infinite or
        // undefined length has no visible part from the outset.
        std::optional<AcGeInterval> part =
            (to - from).isFinite() ? std::optional(kSegmentRange) : std::nullopt;
        for (const HalfSpace& space : bounds_.back().all)
            keepNotNegative(part, space.valueAt(from), space.normal.dotProduct(to - from));
        runs.addSegment(from, to, part ? std::span(&*part, 1) : std::span<AcGeInterval>());
    }
    runs.finish();
}

// Rings are cut one by one, and the rule is applied to those that remain, so a hole survives as
// long as its own ring does.
void Projector::fill(Rings rings, FillRule rule, const Pen& pen) {
    std::vector<Ring> onPage;
    for (const Ring& ring : rings)
        if (Ring projected = project(ring); !projected.empty())
            onPage.push_back(std::move(projected));
    if (!onPage.empty())
        surface_.fill(onPage, rule, pen);
}

// The light comes from over the viewer's left shoulder, so that the three visible sides of a box all differ.
double Projector::lightOn(Points corners) const {
    constexpr double kAmbient = 0.35;
    const std::vector<AcGePoint3d> inWorld = transformed(modelToWorld(), corners);
    AcGeVector3d normal;
    // Summing the triangles fanned out from the first corner gives a normal for faces with more
    // than three corners, even if some of these lie in line.
    for (std::size_t i = 2; i < inWorld.size(); ++i)
        normal += (inWorld[i - 1] - inWorld[0]).crossProduct(inWorld[i] - inWorld[0]);
    // A normal pointing away from the viewer is turned round, so the order of the corners does not
    // matter. A face square to the view gets 0.35 + 0.65 * 0.808, about 0.875.
    const double facing = normal.dotProduct(view_.eyeToWorld.zAxis()) < 0 ? -1 : 1;
    const AcGeVector3d towardLight = view_.eyeToWorld * AcGeVector3d(-0.3, 0.5, 0.8).normal();
    return kAmbient + (1 - kAmbient) * std::max(0.0, facing * normal.normal().dotProduct(towardLight));
}

void Projector::face(Points corners, std::uint32_t rgb, std::uint8_t alpha) {
    if (view_.shading == Shading::Wireframe)
        return;
    const Ring onPage = project(corners);
    // The light is worked out from the uncut corners, so cutting a face does not change its shade.
    if (!onPage.empty())
        surface_.face(onPage, view_.shading == Shading::HiddenLine
                                  ? Pen{.rgb = kWhite}
                                  : Pen{.rgb = dimmed(rgb, lightOn(corners)), .alpha = alpha});
}

// The triangles of a gradient are small, so one that leaves the depth range is dropped whole.
void Projector::blend(std::span<const ShadedCorner> corners, const Pen& pen) {
    std::vector<ShadedCorner> onPage;
    // Corners come in threes; one or two left over at the end are ignored.
    for (; corners.size() >= 3; corners = corners.subspan(3)) {
        const auto isInRange = [&](const ShadedCorner& corner) {
            return liesWithin(bounds_.back().depthRange, modelToWorld() * corner.point);
        };
        if (std::ranges::all_of(corners.first(3), isInRange))
            for (const ShadedCorner& corner : corners.first(3))
                onPage.push_back({modelToPage() * corner.point, tinted(corner.rgb, pen.inkShare)});
    }
    if (!onPage.empty())
        surface_.blend(onPage, pen);
}

void Projector::picture(const std::shared_ptr<const Picture>& picture, PictureCorners corners, Points outline,
                        const Pen& pen) {
    Ring shown = project(outline);
    if (shown.empty())
        return;
    for (AcGePoint3d& corner : corners)
        corner = modelToPage() * corner;
    const AcDbExtents2d box = boxOnPage(shown);
    // The box must be taken before the ring is moved into the clip. This clip lasts for one
    // picture and is not put on the bounds stack, so the current one is set again afterwards.
    surface_.setClip(std::make_shared<Clip>(Clip{bounds_.back().clip, {std::move(shown)}, box}));
    surface_.picture(picture, corners, pen);
    surface_.setClip(bounds_.back().clip);
}

// Handed over without cutting to the window or depth range; only the transform is applied.
void Projector::marker(Points triangle) {
    surface_.marker(transformed(modelToPage(), triangle));
}

} // namespace sheetwright::plot

// Takes lines and areas from model coordinates onto the page, and cuts off what lies outside the view's
// window and depth range.
#pragma once

#include "runtime/cad/plot/draw/View.h"

namespace sheetwright {
struct AcGiClipBoundary;
}

namespace sheetwright::plot {

class Projector {
public:
    Projector(const View& view, Surface& surface);

    const View& view() const { return view_; }

    void pushTransform(const AcGeMatrix3d& transform);
    void popTransform() { placements_.pop_back(); }
    const AcGeMatrix3d& modelToWorld() const { return placements_.back().modelToWorld; }
    const AcGeMatrix3d& modelToPage() const { return placements_.back().modelToPage; }

    void pushClip(const AcGiClipBoundary& boundary);
    void popClip();
    /// On the page, with room for the widest pen.
    const AcDbExtents2d& window() const { return bounds_.back().window; }

    /// Points per unit of the model.
    double scale() const { return placements_.back().scale; }
    /// How far, in the model, a chord may stray from its curve.
    double deviation() const;
    bool seesFaceOn(const AcGeVector3d& normal) const;
    /// From the model toward the viewer.
    AcGeVector3d viewDirection() const;

    bool mayShow(AcDbExtents box) const;
    bool mayShow(const AcGePoint3d& point, double reach) const;

    void stroke(Points points, const Pen& pen);
    void fill(Rings rings, FillRule rule, const Pen& pen);
    /// White in a hidden-line view, and lit in a shaded one. A wireframe has no faces.
    void face(Points corners, std::uint32_t rgb, std::uint8_t alpha);
    void blend(std::span<const ShadedCorner> corners, const Pen& pen);
    /// Only what lies within the outline shows. Perspective moves the corners, but leaves the picture a
    /// parallelogram.
    void picture(const std::shared_ptr<const Picture>& picture, PictureCorners corners, Points outline,
                 const Pen& pen);
    void marker(Points triangle);

    /// What is left of the ring on the page; empty when that is no area.
    Ring project(Points ring) const;

private:
    struct Placement {
        AcGeMatrix3d modelToWorld;
        AcGeMatrix3d modelToPage;
        double scale = 1;
    };

    /// The planes are in the world.
    struct Bounds {
        Clip::Ptr clip;
        AcDbExtents2d window;
        std::vector<HalfSpace> depthRange;
        std::vector<HalfSpace> all;
    };

    void pushBounds(Clip::Ptr clip, const AcDbExtents2d& window, std::vector<HalfSpace> depthRange);
    /// Fails when anything would have to be cut off.
    bool projectWhole(Points points, std::vector<AcGePoint3d>& projected) const;
    double lightOn(Points corners) const;

    const View& view_;
    Surface& surface_;
    std::vector<Placement> placements_;
    std::vector<Bounds> bounds_;
    std::vector<AcGePoint3d> projected_;
};

} // namespace sheetwright::plot

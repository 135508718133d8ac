// The clip that new elements get, with its box on the page, and those that it has replaced for a while.
#pragma once

#include "runtime/cad/geometry/AcDbExtents.h"
#include "runtime/folium/api/ContentObject.h"

#include <vector>

namespace sheetwright {

class ClipStack {
public:
    /// How far, in points, the ink of a line may reach beyond the line.
    static constexpr double kWidestPenReach = 10;

    /// Null when nothing clips. Inside a form that is only what was pushed there.
    folium::Ref<folium::Clip> currentClip;

    /// The box of all that clips, inside a form too. It is not valid when nothing can show.
    const AcDbExtents2d& clipExtents() const { return clipExtents_; }

    /// Where what is drawn may still leave ink inside the clip: its box grown by the reach of the widest pen.
    /// Culling against it keeps what touches an edge, however the page's two transform chains round.
    AcDbExtents2d inkReach() const { return clipExtents_.grownBy(kWidestPenReach); }

    /// The box that bounds the links of the entity just drawn: that of its own clip, if it pushed one.
    const AcDbExtents2d& lastEntityClipExtents() const { return lastEntityClipExtents_; }
    void forgetPoppedClip() { lastEntityClipExtents_ = clipExtents_; }

    /// Starts a pass.
    void setClipExtents(const AcDbExtents2d& box) { lastEntityClipExtents_ = clipExtents_ = box; }

    /// Makes a copy of the clip current, to which the caller adds an outline that lies within `box`.
    void push(const AcDbExtents2d& box);

    /// Harmless without a push.
    void pop();
    void clear();

private:
    struct Saved {
        folium::Ref<folium::Clip> clip;
        AcDbExtents2d extents;
    };

    AcDbExtents2d clipExtents_;
    AcDbExtents2d lastEntityClipExtents_;
    std::vector<Saved> saved_;
};

/// The common part of two boxes; not valid when they lie apart.
AcDbExtents2d IntersectExtents2d(const AcDbExtents2d& a, const AcDbExtents2d& b);

} // namespace sheetwright

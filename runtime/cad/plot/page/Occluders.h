// The opaque triangles of a view, and what they do to the lines that pass them.
#pragma once

#include "runtime/cad/geometry/AcGeInterval.h"
#include "runtime/cad/plot/page/Triangulation.h"

namespace sheetwright::plot {

class Occluders {
public:
    enum class Side { Behind, InPlane, InFront };

    /// A line passes the area of this number, on that side of it.
    struct Passing {
        std::size_t area = 0;
        Side side = Side::InPlane;
    };

    /// The triangle is part of the area with that number. Only what is within `shown` hides anything.
    void add(const Triangle& triangle, std::size_t area, const AcDbExtents2d& shown);

    /// To be called between the last triangle and the first question.
    void index();

    /// In rising order, as fractions of the way. A line that lies in a triangle's plane is not hidden by it.
    std::vector<AcGeInterval> visibleParts(const AcGePoint3d& from, const AcGePoint3d& to) const;

    /// For a side of the ring with that middle, which decides where the side itself lies in a triangle, as
    /// the foot of a wall does. Triangles that the side only touches do not count.
    std::vector<Passing> passings(const AcGePoint3d& from, const AcGePoint3d& to,
                                  const AcGePoint3d& middle) const;

private:
    struct Occluder {
        Triangle corners;
        AcGeVector3d normal;
        AcDbExtents box;
        std::size_t area = 0;

        /// The part of the line that seems to lie in the triangle, when that is grown by the margin.
        std::optional<AcGeInterval> partWithin(double margin, const AcGePoint3d& from,
                                               const AcGePoint3d& to) const;
        double depthOf(const AcGePoint3d& point) const { return normal.dotProduct(corners[0] - point); }
    };

    /// Over `occluders_` from `first` to before `bound`. The halves of a large one are the next node and
    /// `second`.
    struct Node {
        AcDbExtents box;
        std::size_t first = 0;
        std::size_t bound = 0;
        std::size_t second = 0;
    };

    void addNode(std::size_t first, std::size_t bound);
    /// Visits the triangles near the line, apart from some that lie wholly behind `farthest`.
    template <class Visit>
    void forEachNear(std::size_t node, const AcGePoint3d& from, const AcGePoint3d& to, double farthest,
                     const Visit& visit) const;

    std::vector<Occluder> occluders_;
    std::vector<Node> nodes_;
};

} // namespace sheetwright::plot

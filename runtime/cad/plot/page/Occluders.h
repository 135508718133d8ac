// The opaque triangles of a view, and which parts of a line they leave visible.
#pragma once

#include "runtime/cad/geometry/AcGeInterval.h"
#include "runtime/cad/plot/page/Triangulation.h"

namespace sheetwright::plot {

class Occluders {
public:
    /// Only the part within `shown` hides anything.
    void add(const Triangle& triangle, const AcDbExtents2d& shown);

    /// To be called between the last triangle and the first question.
    void index();

    /// In rising order, as fractions of the way. A line that lies in a triangle's plane is not hidden by it.
    std::vector<AcGeInterval> visibleParts(const AcGePoint3d& from, const AcGePoint3d& to) const;

private:
    struct Occluder {
        Triangle corners;
        AcGeVector3d normal;
        AcDbExtents box;

        std::optional<AcGeInterval> hiddenPart(const AcGePoint3d& from, const AcGePoint3d& to) const;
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
    void collectHiddenParts(std::size_t node, const AcGePoint3d& from, const AcGePoint3d& to,
                            std::vector<AcGeInterval>& parts) const;

    std::vector<Occluder> occluders_;
    std::vector<Node> nodes_;
};

} // namespace sheetwright::plot

/*
 * Draws a multiline, a path of vertices at which several parallel elements each have their own
 * starting point and dash lengths. The constructor gives all vertices the same number of runs, and
 * worldDraw hands over to the painter only if there are at least two vertices and one run, which
 * the painter relies on. The painter sorts the elements from side to side once, then draws the
 * fill, the elements, the miters and the caps.
 */
#include "runtime/cad/entities/annotation/AcDbMline.h"

#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/graphics/AcGiWorldDraw.h"

#include <algorithm>
#include <numeric>

namespace sheetwright {

RX_DEFINE_CLASS(AcDbMlineStyle, AcDbObject, u"MLINESTYLE");
RX_DEFINE_CLASS(AcDbMline, AcDbEntity, u"MLINE");

class AcDbMline::Painter {
public:
    // The first vertex decides the order for the whole path. Outer elements are then
    // order_.front() and order_.back(), whatever their order in the style. The members are
    // initialised as declared, so vertices_ is ready when order_ takes its size.
    Painter(const AcDbMline& mline, const AcDbMlineStyle::Definition& style, AcGiWorldDraw& draw)
        : mline_(mline), vertices_(mline.path_.vertices), style_(style), draw_(draw),
          order_(vertices_.front().runs.size()) {
        std::iota(order_.begin(), order_.end(), std::size_t{0});
        std::ranges::stable_sort(order_, std::less(),
                                 [&](std::size_t i) { return vertices_.front().runs[i].alongMiter; });
    }

    void paint() const {
        // The fill comes first so that the lines are drawn over it. It also depends on the
        // drawing's fill mode.
        if (style_.fillColor && draw_.context().database()->fillmode())
            fill();
        for (const std::size_t element : order_)
            drawElement(element);

        // Miters and caps have no look of their own and take that of the last element in the
        // order.
        takeLookOf(order_.back());
        const Path& path = mline_.path_;
        // An open path gets miters only at its inner vertices: of 4 vertices, those with index 1
        // and 2. A closed one gets them at each vertex.
        const std::size_t openEnds = path.isClosed ? 0 : 1;
        for (std::size_t i = openEnds; style_.showsMiters && i + openEnds < vertices_.size(); ++i)
            drawAcross(vertices_[i]);
        if (!path.isClosed && path.hasStartCap)
            drawCap(style_.startCap, vertices_.front(), vertices_[1]);
        if (!path.isClosed && path.hasEndCap)
            drawCap(style_.endCap, vertices_.back(), vertices_[vertices_.size() - 2]);
    }

private:
    std::size_t segmentCount() const { return vertices_.size() - (mline_.path_.isClosed ? 0 : 1); }
    // Wraps round to the first vertex, which gives a closed path its last segment.
    const Vertex& after(std::size_t i) const { return vertices_[(i + 1) % vertices_.size()]; }

    // Within a style, ByBlock means the multiline itself.
    void takeColor(AcCmEntityColor color) const {
        draw_.subEntityTraits().setTrueColor(color.isByBlock() ? mline_.entityColor() : color);
    }

    void takeLookOf(std::size_t element) const {
        // An element that the style does not describe keeps the colour and linetype set before.
        if (element >= style_.elements.size())
            return;
        const AcDbMlineStyle::Element& look = style_.elements[element];
        takeColor(look.color);
        // A null linetype is treated like ByBlock and gives way to the multiline's own.
        const bool isByBlock =
            !look.linetypeId || look.linetypeId == draw_.context().database()->byBlockLinetype();
        draw_.subEntityTraits().setLineType(isByBlock ? mline_.linetypeId() : look.linetypeId);
    }

    void fill() const {
        takeColor(*style_.fillColor);
        for (std::size_t i = 0; i < segmentCount(); ++i) {
            const FillTypeScope filled(draw_.subEntityTraits(), kAcGiFillAlways);
            // Along one side and back along the other, so that the outline does not cross itself.
            const AcGePoint3d band[] = {vertices_[i].startOf(order_.front()),
                                        after(i).startOf(order_.front()), after(i).startOf(order_.back()),
                                        vertices_[i].startOf(order_.back())};
            draw_.geometry().polygon(band);
        }
    }

    void drawElement(std::size_t element) const {
        takeLookOf(element);
        for (std::size_t i = 0; i < segmentCount(); ++i) {
            const AcGePoint3d start = vertices_[i].startOf(element);
            const AcGePoint3d end = after(i).startOf(element);
            const AcGeVector3d direction = (end - start).normal();
            const std::vector<double>& turns = vertices_[i].runs[element].turns;
            // The distances from the start switch the pen on and off in turn, and an unpaired last
            // one runs to the end of the segment. {0, 2, 3} draws from 0 to 2 and from 3 to the
            // end; an empty list draws nothing.
            for (std::size_t on = 0; on < turns.size(); on += 2)
                draw_.geometry().line(start + direction * turns[on],
                                      on + 1 < turns.size() ? start + direction * turns[on + 1] : end,
                                      &mline_.normal());
        }
    }

    void drawAcross(const Vertex& vertex) const {
        draw_.geometry().line(vertex.startOf(order_.front()), vertex.startOf(order_.back()),
                              &mline_.normal());
    }

    void drawCap(const AcDbMlineStyle::Cap& cap, const Vertex& end, const Vertex& neighbour) const {
        if (cap.hasLine)
            drawAcross(end);
        const AcGeVector3d outward = end.position - neighbour.position;
        // Pairs go from the outside in: of 4 elements, the first joins the outermost two and the
        // second the inner two. With an odd number the middle element gets no arc.
        for (std::size_t pair = 0; pair < order_.size() / 2; ++pair) {
            if (pair == 0 ? !cap.hasOuterArc : !cap.hasInnerArcs)
                continue;
            const AcGePoint3d from = end.startOf(order_[pair]);
            const AcGePoint3d to = end.startOf(order_[order_.size() - 1 - pair]);
            // Half the chord, turned by a right angle, leads from its midpoint to the top of a
            // half circle. From (0, -1) to (0, 1) with normal z it is (-1, 0); if the path ends
            // towards +x this points inward, so it is reversed and the arc passes through (1, 0).
            const AcGeVector3d rise = mline_.normal().crossProduct(to - from) / 2;
            draw_.geometry().circularArc(
                from, midpoint(from, to) + (rise.dotProduct(outward) < 0 ? -rise : rise), to);
        }
    }

    const AcDbMline& mline_;
    const std::vector<Vertex>& vertices_;
    const AcDbMlineStyle::Definition& style_;
    AcGiWorldDraw& draw_;
    std::vector<std::size_t> order_; // the elements from one side to the other
};

AcDbMline::AcDbMline(Path path) : path_(std::move(path)) {
    if (path_.vertices.empty())
        return;
    const auto runCount = [](const Vertex& vertex) { return vertex.runs.size(); };
    // Cut to the shortest list, so that an element index valid at one vertex is valid at all:
    // counts of 5 and 4 both become 4.
    const std::size_t elements = runCount(*std::ranges::min_element(path_.vertices, {}, runCount));
    for (Vertex& vertex : path_.vertices)
        vertex.runs.resize(elements);
}

bool AcDbMline::worldDraw(AcGiWorldDraw& draw) const {
    // Stands in when the style is not found; it is static because the painter keeps a reference.
    static const AcDbMlineStyle::Definition plain;
    const auto* style = objectOf<AcDbMlineStyle>(styleId_);
    if (path_.vertices.size() > 1 && !path_.vertices.front().runs.empty())
        Painter(*this, style ? style->definition() : plain, draw).paint();
    return true;
}

std::optional<AcDbExtents> AcDbMline::geomExtents() const {
    AcDbExtents box;
    for (const Vertex& vertex : path_.vertices) {
        AcDbExtents across;
        for (std::size_t element = 0; element < vertex.runs.size(); ++element)
            across.addPoint(vertex.startOf(element));
        // Only the two end vertices can carry caps. With outer elements 2 apart, the arc rises by
        // 1, which is the amount added here.
        if (across.isValid() && (&vertex == &path_.vertices.front() || &vertex == &path_.vertices.back()))
            across.growBy(across.size().length() / 2); // room for a round cap
        box.addExt(across);
    }
    return ifValid(box);
}

} // namespace sheetwright

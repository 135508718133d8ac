#include "module/capture/paths/PathData.h"

#include "module/capture/paths/GeometricPath.h"
#include "module/capture/paths/GuardBoxCutter.h"
#include "module/capture/paths/PathWriter.h"
#include "module/capture/paths/Perspective.h"
#include "module/capture/paths/PointProduct.h"
#include "runtime/cad/geometry/AcGeMatrix3d.h"

#include <cstdint>

namespace sheetwright {
namespace {

template <class Writer, class ToPage>
void replay(const GeometricPath& path, Writer& writer, ToPage toPage) {
    path.forEach([&](PathOp op, const AcGePoint3d* points) {
        switch (op) {
        case PathOp::MoveTo:
            return writer.moveTo(toPage(points[0]));
        case PathOp::BeginFigure:
            return writer.beginFigure(toPage(points[0]));
        case PathOp::LineTo:
            return writer.lineTo(toPage(points[0]));
        case PathOp::CurveTo:
            return writer.curveTo(toPage(points[1]), toPage(points[2]), toPage(points[3]));
        case PathOp::ClosePath:
            return writer.close();
        }
    });
}

/// The two coordinates of a point on the page.
using PagePair = TwoRows::Pair;
using PageMask = std::int64_t __attribute__((vector_size(2 * sizeof(std::int64_t))));
using FixedPair = folium::Fixed __attribute__((vector_size(2 * sizeof(folium::Fixed))));

/// Rounds points to words as `floatToFixed` rounds each coordinate, on the hope that they lie within the
/// guard box, and tells whether one did not. Within the box a coordinate is far from the largest word, so
/// rounding half away from zero is all; a point beyond it is rounded as the origin, since its words are never
/// used.
class RoundingInside {
public:
    [[gnu::always_inline]] PathWriter::FixedPoint operator()(PagePair at) {
        constexpr PagePair kLow{kGuardBox.minPoint().x, kGuardBox.minPoint().y};
        constexpr PagePair kHigh{kGuardBox.maxPoint().x, kGuardBox.maxPoint().y};
        constexpr PagePair kOne{folium::kFixedOne, folium::kFixedOne};
        constexpr PagePair kHalf{0.5, 0.5};
        constexpr PagePair kZero{};

        const PageMask within = (at >= kLow) & (at <= kHigh);
        inside_ &= within;
        const PagePair scaled = (within ? at : kZero) * kOne;
        const FixedPair words = __builtin_convertvector(scaled + (scaled >= 0 ? kHalf : -kHalf), FixedPair);
        return {words[0], words[1]};
    }

    bool allInside() const { return inside_[0] && inside_[1]; }

private:
    PageMask inside_{-1, -1};
};

/// Hardly any path leaves the guard box, so it is written on that hope; false if it does.
template <class ToPage>
bool emitHopingInside(const GeometricPath& path, std::vector<folium::PathWord>& words, ToPage toPage) {
    RoundingInside rounding;
    PathWriter writer(words);
    // Room for every point and operator, so that the words are never moved while they are written.
    writer.reserve(path.operations().size() + 2 * path.points().size());
    replay(path, writer, [&](const AcGePoint3d& point) { return rounding(toPage(point)); });
    return rounding.allInside();
}

bool emitWithinGuardBox(const GeometricPath& path, std::vector<folium::PathWord>& words,
                        const AcGeMatrix3d& modelToPage, const PathUse& use) {
    const std::size_t sizeBefore = words.size();
    const bool inside = modelToPage.isAffine() ? emitHopingInside(path, words, TwoRows(modelToPage, 0))
                                               : emitHopingInside(path, words, [&](const AcGePoint3d& point) {
                                                     const AcGePoint2d onPage = (modelToPage * point).xy();
                                                     return PagePair{onPage.x, onPage.y};
                                                 });
    if (inside)
        return false;

    words.resize(sizeBefore);
    GuardBoxCutter cutter(words, use);
    replay(path, cutter, [&](const AcGePoint3d& point) { return (modelToPage * point).xy(); });
    cutter.finish();
    return true;
}

} // namespace

bool EmitPathData(const GeometricPath& path, std::vector<folium::PathWord>& words,
                  const AcGeMatrix3d& modelToPage, const PathUse& use) {
    if (modelToPage.isPerspective())
        return emitWithinGuardBox(CutForPerspective(path, modelToPage, use.filled), words, modelToPage, use);
    return emitWithinGuardBox(path, words, modelToPage, use);
}

} // namespace sheetwright

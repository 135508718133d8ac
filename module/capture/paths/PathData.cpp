#include "module/capture/paths/PathData.h"

#include "module/capture/paths/FlatToPage.h"
#include "module/capture/paths/GeometricPath.h"
#include "module/capture/paths/GuardBoxCutter.h"
#include "module/capture/paths/PathWriter.h"
#include "module/capture/paths/Perspective.h"
#include "runtime/cad/geometry/AcGeMatrix3d.h"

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

/// Hardly any path leaves the guard box, so it is written on that hope; false if it does.
template <class ToPage>
bool emitHopingInside(const GeometricPath& path, std::vector<folium::PathWord>& words, ToPage toPage) {
    bool inside = true;
    PathWriter writer(words);
    // Room for every point and operator, so that the words are never moved while they are written.
    writer.reserve(path.operations().size() + 2 * path.points().size());
    replay(path, writer, [&](const AcGePoint3d& point) {
        const AcGePoint2d onPage = toPage(point);
        inside &= kGuardBox.contains(onPage);
        return onPage;
    });
    return inside;
}

bool emitWithinGuardBox(const GeometricPath& path, std::vector<folium::PathWord>& words,
                        const AcGeMatrix3d& modelToPage, const PathUse& use) {
    const std::size_t sizeBefore = words.size();
    const bool inside = modelToPage.isAffine() ? emitHopingInside(path, words, FlatToPage(modelToPage))
                                               : emitHopingInside(path, words, [&](const AcGePoint3d& point) {
                                                     return (modelToPage * point).xy();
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

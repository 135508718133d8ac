#include "module/capture/paths/PathData.h"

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

bool emitWithinGuardBox(const GeometricPath& path, std::vector<folium::PathWord>& words,
                        const AcGeMatrix3d& modelToPage, const PathUse& use) {
    // Hardly any path leaves the guard box, so it is written on that hope and taken back if it does.
    const std::size_t sizeBefore = words.size();
    bool inside = true;
    PathWriter writer(words);
    replay(path, writer, [&](const AcGePoint3d& point) {
        const AcGePoint2d onPage = (modelToPage * point).xy();
        inside = inside && kGuardBox.contains(onPage);
        return onPage;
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

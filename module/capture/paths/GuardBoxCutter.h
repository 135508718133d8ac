// Writes a path that reaches beyond the guard box, cut to it in double precision. What lies inside looks the
// same as before: lines keep their slope, dashes their places and fills their inside.
#pragma once

#include "module/capture/paths/PathData.h"
#include "module/capture/paths/PathWriter.h"

namespace sheetwright {

struct CubicBezier;

class GuardBoxCutter {
public:
    GuardBoxCutter(std::vector<folium::PathWord>& words, const PathUse& use) : writer_(words), use_(use) {}

    void moveTo(const AcGePoint2d& point);
    void beginFigure(const AcGePoint2d& point);
    void lineTo(const AcGePoint2d& point);
    void curveTo(const AcGePoint2d& control1, const AcGePoint2d& control2, const AcGePoint2d& end);
    void close();
    /// Ends the subpath under way.
    void finish();

private:
    void addCurve(const CubicBezier& curve, int depth);
    void fillEdgeTo(const AcGePoint2d& point);
    void strokeTo(const AcGePoint2d& point);
    void lowerPen(const AcGePoint2d& point, double distanceWalked);

    PathWriter writer_;
    PathUse use_;
    AcGePoint2d figureStart_;
    AcGePoint2d current_;
    double walked_ = 0; ///< the uncut length of the subpath so far
    bool penDown_ = false;
    bool figureCut_ = false;
};

} // namespace sheetwright

// An affine transform of the plane. It acts on column vectors, so in `a * b` it is `b` that applies first.
#pragma once

#include "runtime/cad/geometry/AcGePoint2d.h"

namespace sheetwright {

class AcGeMatrix2d {
public:
    /// By row and column; the last column is the translation.
    double entry[2][3] = {{1, 0, 0}, {0, 1, 0}};

    static const AcGeMatrix2d kIdentity;

    /// Takes the origin and the unit axes to the ones given.
    static constexpr AcGeMatrix2d coordSystem(const AcGePoint2d& origin, const AcGeVector2d& xAxis,
                                              const AcGeVector2d& yAxis) {
        return {{{xAxis.x, yAxis.x, origin.x}, {xAxis.y, yAxis.y, origin.y}}};
    }
    static AcGeMatrix2d alignCoordSys(const AcGePoint2d& fromOrigin, const AcGeVector2d& fromX,
                                      const AcGeVector2d& fromY, const AcGePoint2d& toOrigin,
                                      const AcGeVector2d& toX, const AcGeVector2d& toY);
    static constexpr AcGeMatrix2d translation(const AcGeVector2d& v) { return {{{1, 0, v.x}, {0, 1, v.y}}}; }
    static constexpr AcGeMatrix2d scaling(double xFactor, double yFactor) {
        return {{{xFactor, 0, 0}, {0, yFactor, 0}}};
    }
    static AcGeMatrix2d rotation(double angle, const AcGePoint2d& center = {});

    constexpr bool operator==(const AcGeMatrix2d&) const = default;
    constexpr double operator()(int row, int column) const { return entry[row][column]; }
    constexpr double& operator()(int row, int column) { return entry[row][column]; }

    constexpr AcGePoint2d origin() const { return {entry[0][2], entry[1][2]}; }
    constexpr AcGeVector2d xAxis() const { return {entry[0][0], entry[1][0]}; }
    constexpr AcGeVector2d yAxis() const { return {entry[0][1], entry[1][1]}; }

    constexpr AcGeVector2d operator*(const AcGeVector2d& v) const { return xAxis() * v.x + yAxis() * v.y; }
    constexpr AcGePoint2d operator*(const AcGePoint2d& p) const { return origin() + *this * p.asVector(); }
    constexpr AcGeMatrix2d operator*(const AcGeMatrix2d& first) const {
        return coordSystem(*this * first.origin(), *this * first.xAxis(), *this * first.yAxis());
    }

    constexpr double det() const { return xAxis().crossProduct(yAxis()); }
    /// The identity when there is no inverse.
    AcGeMatrix2d inverse() const;
};

inline constexpr AcGeMatrix2d AcGeMatrix2d::kIdentity{};

} // namespace sheetwright

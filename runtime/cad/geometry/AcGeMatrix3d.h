// A transform of space, affine or in perspective. It acts on column vectors, so in `a * b` it is `b` that
// applies first.
#pragma once

#include "runtime/cad/geometry/AcGePoint3d.h"
#include "runtime/cad/geometry/AcGeScale3d.h"

namespace sheetwright {

class AcGeMatrix3d {
public:
    /// By row and column; the last column is the translation, the last row the perspective.
    double entry[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static const AcGeMatrix3d kIdentity;

    /// Takes the origin and the unit axes to the ones given.
    static constexpr AcGeMatrix3d coordSystem(const AcGePoint3d& origin, const AcGeVector3d& x,
                                              const AcGeVector3d& y, const AcGeVector3d& z) {
        return {
            {{x.x, y.x, z.x, origin.x}, {x.y, y.y, z.y, origin.y}, {x.z, y.z, z.z, origin.z}, {0, 0, 0, 1}}};
    }
    static AcGeMatrix3d alignCoordSys(const AcGePoint3d& fromOrigin, const AcGeVector3d& fromX,
                                      const AcGeVector3d& fromY, const AcGeVector3d& fromZ,
                                      const AcGePoint3d& toOrigin, const AcGeVector3d& toX,
                                      const AcGeVector3d& toY, const AcGeVector3d& toZ);
    static constexpr AcGeMatrix3d translation(const AcGeVector3d& v) {
        return {{{1, 0, 0, v.x}, {0, 1, 0, v.y}, {0, 0, 1, v.z}, {0, 0, 0, 1}}};
    }
    static AcGeMatrix3d rotation(double angle, const AcGeVector3d& axis, const AcGePoint3d& center = {});
    static AcGeMatrix3d scaling(double factor, const AcGePoint3d& center = {});
    static AcGeMatrix3d scaling(const AcGeScale3d& factors, const AcGePoint3d& center = {});
    /// From the coordinates of an entity's plane to the world, by DXF's arbitrary-axis rule, and back.
    static AcGeMatrix3d planeToWorld(const AcGeVector3d& normal);
    static AcGeMatrix3d worldToPlane(const AcGeVector3d& normal);

    AcGeMatrix3d& setCoordSystem(const AcGePoint3d& origin, const AcGeVector3d& x, const AcGeVector3d& y,
                                 const AcGeVector3d& z) {
        return *this = coordSystem(origin, x, y, z);
    }
    AcGeMatrix3d& setToTranslation(const AcGeVector3d& v) { return *this = translation(v); }
    AcGeMatrix3d& setToRotation(double angle, const AcGeVector3d& axis, const AcGePoint3d& center = {}) {
        return *this = rotation(angle, axis, center);
    }
    AcGeMatrix3d& preMultBy(const AcGeMatrix3d& left) { return *this = left * *this; }
    AcGeMatrix3d& postMultBy(const AcGeMatrix3d& right) { return *this = *this * right; }
    AcGeMatrix3d& invert() { return *this = inverse(); }

    constexpr bool operator==(const AcGeMatrix3d&) const = default;
    constexpr double operator()(int row, int column) const { return entry[row][column]; }
    constexpr double& operator()(int row, int column) { return entry[row][column]; }

    constexpr AcGePoint3d origin() const { return {entry[0][3], entry[1][3], entry[2][3]}; }
    constexpr AcGeVector3d xAxis() const { return {entry[0][0], entry[1][0], entry[2][0]}; }
    constexpr AcGeVector3d yAxis() const { return {entry[0][1], entry[1][1], entry[2][1]}; }
    constexpr AcGeVector3d zAxis() const { return {entry[0][2], entry[1][2], entry[2][2]}; }

    AcGeMatrix3d operator*(const AcGeMatrix3d& first) const;
    /// One entry of `*this * first`, to the bit, for a caller that needs only a few.
    constexpr double entryOfProduct(const AcGeMatrix3d& first, int row, int column) const {
        return entry[row][0] * first.entry[0][column] + entry[row][1] * first.entry[1][column] +
               entry[row][2] * first.entry[2][column] + entry[row][3] * first.entry[3][column];
    }
    constexpr AcGeVector3d operator*(const AcGeVector3d& v) const {
        return {rowTimes(0, v), rowTimes(1, v), rowTimes(2, v)};
    }
    AcGePoint3d operator*(const AcGePoint3d& p) const {
        return projected(origin() + *this * p.asVector(), rowTimes(3, p.asVector()) + entry[3][3]);
    }
    /// An image as the product of a point takes it, before and after the division by its last coordinate.
    static AcGePoint3d projected(const AcGePoint3d& image, double w) {
        if (w == 1)
            return image;
        // A point in the plane of the eye goes very far away, but not to infinity.
        constexpr double kSmallestW = 1e-12;
        return AcGePoint3d{} +
               image.asVector() / (std::abs(w) < kSmallestW ? std::copysign(kSmallestW, w) : w);
    }

    /// Of the linear part: negative for a mirror image.
    constexpr double det() const { return xAxis().crossProduct(yAxis()).dotProduct(zAxis()); }
    constexpr bool isPerspective() const { return entry[3][0] != 0 || entry[3][1] != 0 || entry[3][2] != 0; }
    /// Whether every point keeps the weight one, so that its image needs no division.
    constexpr bool isAffine() const { return !isPerspective() && entry[3][3] == 1; }
    bool isSingular() const;
    /// The identity when there is no inverse.
    AcGeMatrix3d inverse() const;
    /// The most that any length grows, measured in the x-y plane of the image, which is what a page shows.
    double scale() const;
    /// Whether the axes stay square to each other and equally long.
    bool isUniScaledOrtho(const AcGeTol& tol = AcGeContext::gTol) const;
    bool isEqualTo(const AcGeMatrix3d& other, const AcGeTol& tol = AcGeContext::gTol) const;

private:
    constexpr double rowTimes(int row, const AcGeVector3d& v) const {
        return entry[row][0] * v.x + entry[row][1] * v.y + entry[row][2] * v.z;
    }
};

inline constexpr AcGeMatrix3d AcGeMatrix3d::kIdentity{};

} // namespace sheetwright

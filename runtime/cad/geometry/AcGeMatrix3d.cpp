/*
 * Builds, multiplies, inverts and measures 4 by 4 transforms. Rotations and scalings share one
 * helper that holds a center fixed, and both isSingular and inverse run the same elimination. As
 * inverse falls back to the identity, its result alone does not show a failure; isSingular does.
 * The plane conversions form a pair in which one is the transpose of the other.
 */
#include "runtime/cad/geometry/AcGeMatrix3d.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace sheetwright {
namespace {

AcGeMatrix3d about(const AcGePoint3d& center, const AcGeVector3d& x, const AcGeVector3d& y,
                   const AcGeVector3d& z) {
    // The origin is chosen so that the center maps to itself. Scaling by 2 about (3, 0, 0) gives
    // the origin -3 in x, and 3 goes to 2 * 3 - 3 = 3.
    return AcGeMatrix3d::coordSystem(center - (x * center.x + y * center.y + z * center.z), x, y, z);
}

// Gauss-Jordan elimination with partial pivoting.
std::optional<AcGeMatrix3d> inverseOf(AcGeMatrix3d matrix) {
    // Starts as the identity. Each row step done on the matrix is repeated here, so when the
    // matrix has become the identity this holds the inverse.
    AcGeMatrix3d result;
    for (int column = 0; column < 4; ++column) {
        int pivot = column;
        for (int row = column + 1; row < 4; ++row)
            if (std::abs(matrix(row, column)) > std::abs(matrix(pivot, column)))
                pivot = row;
        // Copied before the division below, which overwrites the pivot entry with 1 partway
        // through the row.
        const double divisor = matrix(pivot, column);
        // Turns away zero, subnormal, infinite and NaN pivots. The test is absolute, so a tiny but
        // normal pivot still passes.
        if (!std::isnormal(divisor))
            return std::nullopt;
        std::swap(matrix.entry[pivot], matrix.entry[column]);
        std::swap(result.entry[pivot], result.entry[column]);
        for (int i = 0; i < 4; ++i) {
            matrix(column, i) /= divisor;
            result(column, i) /= divisor;
        }
        for (int row = 0; row < 4; ++row) {
            // Read before the inner loop, which clears this very entry. A zero factor leaves the
            // pivot row as it is.
            const double factor = row == column ? 0 : matrix(row, column);
            for (int i = 0; i < 4; ++i) {
                matrix(row, i) -= factor * matrix(column, i);
                result(row, i) -= factor * result(column, i);
            }
        }
    }
    return result;
}

} // namespace

AcGeMatrix3d AcGeMatrix3d::alignCoordSys(const AcGePoint3d& fromOrigin, const AcGeVector3d& fromX,
                                         const AcGeVector3d& fromY, const AcGeVector3d& fromZ,
                                         const AcGePoint3d& toOrigin, const AcGeVector3d& toX,
                                         const AcGeVector3d& toY, const AcGeVector3d& toZ) {
    return coordSystem(toOrigin, toX, toY, toZ) * coordSystem(fromOrigin, fromX, fromY, fromZ).inverse();
}

AcGeMatrix3d AcGeMatrix3d::rotation(double angle, const AcGeVector3d& axis, const AcGePoint3d& center) {
    const AcGeVector3d unit = axis.normal();
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    const auto turned = [&](const AcGeVector3d& v) {
        // The part along the axis stays put; the part across it turns in the plane spanned by
        // itself and the cross product.
        const AcGeVector3d along = unit * v.dotProduct(unit);
        return along + (v - along) * cosine + unit.crossProduct(v) * sine;
    };
    return about(center, turned(AcGeVector3d::kXAxis), turned(AcGeVector3d::kYAxis),
                 turned(AcGeVector3d::kZAxis));
}

AcGeMatrix3d AcGeMatrix3d::scaling(double factor, const AcGePoint3d& center) {
    return scaling(AcGeScale3d{factor}, center);
}

AcGeMatrix3d AcGeMatrix3d::scaling(const AcGeScale3d& factors, const AcGePoint3d& center) {
    return about(center, {factors.sx, 0, 0}, {0, factors.sy, 0}, {0, 0, factors.sz});
}

AcGeMatrix3d AcGeMatrix3d::planeToWorld(const AcGeVector3d& normal) {
    // A zero normal gives no direction to build on and is treated like the z axis.
    if (normal == AcGeVector3d::kZAxis || normal.isZeroLength())
        return kIdentity;
    const AcGeVector3d z = normal.normal();
    const AcGeVector3d x = z.perpVector();
    return coordSystem({}, x, z.crossProduct(x), z);
}

AcGeMatrix3d AcGeMatrix3d::worldToPlane(const AcGeVector3d& normal) {
    // Swapping across the diagonal gives the inverse without an elimination. This relies on
    // planeToWorld returning unit axes square to each other and no translation.
    AcGeMatrix3d matrix = planeToWorld(normal);
    std::swap(matrix(0, 1), matrix(1, 0));
    std::swap(matrix(0, 2), matrix(2, 0));
    std::swap(matrix(1, 2), matrix(2, 1));
    return matrix;
}

AcGeMatrix3d AcGeMatrix3d::operator*(const AcGeMatrix3d& first) const {
    // Two columns at a time, each entry summed in the order of the row, which gives the same bits as one at a
    // time (`entryOfProduct`): a text's every word is placed with two products.
    using Pair = double __attribute__((vector_size(2 * sizeof(double))));
    const auto pairAt = [](const double* entries) {
        Pair pair;
        // Copied with memcpy because the entries are aligned for a double, which need not suit a
        // pair.
        std::memcpy(&pair, entries, sizeof pair);
        return pair;
    };
    AcGeMatrix3d product;
    for (int row = 0; row < 4; ++row) {
        const double* factors = entry[row];
        for (int column = 0; column < 4; column += 2) {
            Pair sum =
                factors[0] * pairAt(&first.entry[0][column]) + factors[1] * pairAt(&first.entry[1][column]);
            sum += factors[2] * pairAt(&first.entry[2][column]);
            sum += factors[3] * pairAt(&first.entry[3][column]);
            std::memcpy(&product.entry[row][column], &sum, sizeof sum);
        }
    }
    return product;
}

bool AcGeMatrix3d::isSingular() const {
    // Costs a full elimination, as much as the inverse itself.
    return !inverseOf(*this);
}

AcGeMatrix3d AcGeMatrix3d::inverse() const {
    return inverseOf(*this).value_or(kIdentity);
}

double AcGeMatrix3d::scale() const {
    // The larger singular value of the two rows that give x and y.
    AcGeVector3d xRow{entry[0][0], entry[0][1], entry[0][2]};
    AcGeVector3d yRow{entry[1][0], entry[1][1], entry[1][2]};
    if (isPerspective()) {
        // What they have along the line of sight only says where on the page the view lies.
        const AcGeVector3d sight = AcGeVector3d(entry[3][0], entry[3][1], entry[3][2]).normal();
        xRow -= sight * xRow.dotProduct(sight);
        yRow -= sight * yRow.dotProduct(sight);
    }
    // The squared lengths and the dot product of the rows form a symmetric 2 by 2 matrix, whose
    // larger eigenvalue is the mean plus the length of the spread. Rows (3, 0, 0) and (0, 4, 0)
    // give mean 12.5 and spread 3.5, so 16, and a scale of 4.
    const double mean = (xRow.lengthSqrd() + yRow.lengthSqrd()) / 2;
    const AcGeVector2d spread{xRow.lengthSqrd() - mean, xRow.dotProduct(yRow)};
    return std::sqrt(mean + spread.length());
}

bool AcGeMatrix3d::isUniScaledOrtho(const AcGeTol& tol) const {
    const AcGeVector3d x = xAxis();
    const AcGeVector3d y = yAxis();
    const AcGeVector3d z = zAxis();
    const double size = x.length();
    const auto asLongAsX = [&](const AcGeVector3d& v) {
        // The tolerance is relative to the length of x, so the overall scale does not matter. The
        // sign of the determinant is not looked at, so mirror images pass too.
        return std::abs(v.length() - size) <= tol.equalVector() * size;
    };
    return !isPerspective() && asLongAsX(y) && asLongAsX(z) && x.isPerpendicularTo(y, tol) &&
           y.isPerpendicularTo(z, tol) && z.isPerpendicularTo(x, tol);
}

bool AcGeMatrix3d::isEqualTo(const AcGeMatrix3d& other, const AcGeTol& tol) const {
    // Written as a negated <= so that a NaN entry makes the matrices unequal. The tolerance grows
    // with the entry of this matrix, not of the other.
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            if (!(std::abs(entry[row][column] - other(row, column)) <=
                  tol.equalPointAt(std::abs(entry[row][column]))))
                return false;
    return true;
}

} // namespace sheetwright

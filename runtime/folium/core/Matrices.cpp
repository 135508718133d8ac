/*
 * Combines, inverts and applies matrices that map a point to x' = a*x + c*y + h and y' = b*x + d*y
 * + v. Inversion and the mapping of rectangles are built from concatenation and the mapping of
 * points.
 */
#include "runtime/folium/core/Matrices.h"

#include "runtime/folium/core/Failure.h"
#include "runtime/folium/core/Tables.h"

#include <cmath>

namespace sheetwright::folium {

namespace {

Matrix matrixInvert(const Matrix& m) {
    const double determinant = m.a * m.d - m.b * m.c;
    // This refuses zero, infinity and NaN, and also subnormal values, by which a division could
    // overflow.
    if (!std::isnormal(determinant))
        fail(ErrorCode::BadParameter, "a singular matrix cannot be inverted");
    const Matrix linear{m.d / determinant, -m.b / determinant, -m.c / determinant, m.a / determinant};
    // The shift is undone first, then the linear part. With a = d = 2 and h = 10, x = 2 maps to
    // 14; the inverse has a = 0.5 and h = -5, and brings 14 back to 2.
    return matrixConcat(linear, Matrix::translation(-m.h, -m.v));
}

} // namespace

Matrix matrixConcat(const Matrix& first, const Matrix& second) {
    // The joint shift is the place to which `first` takes the origin once `second` has moved it.
    const Point origin = matrixTransformPoint(first, {second.h, second.v});
    return {first.a * second.a + first.c * second.b,
            first.b * second.a + first.d * second.b,
            first.a * second.c + first.c * second.d,
            first.b * second.c + first.d * second.d,
            origin.x,
            origin.y};
}

Point matrixTransformPoint(const Matrix& m, Point point) {
    return {m.a * point.x + m.c * point.y + m.h, m.b * point.x + m.d * point.y + m.v};
}

Rect matrixTransformRect(const Matrix& matrix, const Rect& rect) {
    Rect bounds = Rect::none();
    if (rect.isEmpty())
        return bounds;
    // Under a rotation or a skew each corner can be the outermost, so two opposite ones would not
    // do.
    for (const double x : {rect.left, rect.right}) {
        for (const double y : {rect.bottom, rect.top})
            bounds.add(matrixTransformPoint(matrix, {x, y}));
    }
    return bounds;
}

void addMatrixOperations(Tables& tables) {
    ScrivSupportTable& table = tables.scrivSupport;
    table.floatToFixed = floatToFixed;
    table.fixedToFloat = fixedToFloat;
    table.matrixConcat = matrixConcat;
    // Inversion can fail and needs `entry` to hand on the error. The others are entered bare, so
    // calling them does not wait for the writing aside.
    table.matrixInvert = entry<matrixInvert>;
    table.matrixTransformPoint = matrixTransformPoint;
    table.matrixTransformRect = matrixTransformRect;
}

} // namespace sheetwright::folium

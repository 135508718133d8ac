/*
 * Checks the small value types that the geometry rests on: matrices, points, planes, angles and
 * clipping to a box. Most expectations can be worked out by hand and allow for rounding; the test
 * of single product entries allows for none.
 */
#include "runtime/cad/geometry/AcGePlane.h"
#include "runtime/cad/geometry/BoxClipping.h"
#include "tests/runtime/cad/geometry/Near.h"

namespace sheetwright::test {
namespace {

using Matrix = AcGeMatrix3d;

TEST(Matrix, PlanesFollowTheArbitraryAxisRule) {
    const AcGePoint3d point(1, 2, 3);
    // The normal (0, 0, -1) is near Z, so the plane's X axis is Y x N = (-1, 0, 0), and its Y axis
    // stays (0, 1, 0). The next normal isn't near Z and uses Z x N = (1, 0, 0); its length of 5
    // must not scale the point.
    EXPECT_THAT(Matrix::planeToWorld({0, 0, -1}) * point, IsPoint(-1, 2, -3));
    EXPECT_THAT(Matrix::planeToWorld({0, -5, 0}) * point, IsPoint(1, -3, 2));
    // The rule changes where x or y of the unit normal reaches 1/64 = 0.015625, which lies between
    // these two.
    EXPECT_GT(AcGeVector3d(0.015, 0, 1).perpVector().x, 0.99);
    EXPECT_GT(AcGeVector3d(0.016, 0, 1).perpVector().y, 0.99);
    EXPECT_THAT(Matrix::worldToPlane({1, 2, 3}) * (Matrix::planeToWorld({1, 2, 3}) * point),
                IsPoint(1, 2, 3));
}

TEST(Matrix, ScaleIsWhatThePageShows) {
    EXPECT_DOUBLE_EQ(Matrix::scaling(AcGeScale3d(0.001, 0.001, 1)).scale(), 0.001);
    // The scale in z doesn't count, or this would be 9; of 2 and 5 the larger is given.
    EXPECT_NEAR((Matrix::scaling(AcGeScale3d(2, -5, 9)) * Matrix::rotation(1, {0, 0, 1})).scale(), 5, 1e-12);
    EXPECT_NEAR((Matrix::scaling(3) * Matrix::worldToPlane({1, 1, 1})).scale(), 3, 1e-12);
}

TEST(Matrix, PerspectiveDividesAndInverts) {
    Matrix matrix;
    // Makes w = 1 - 0.1 * z. At z = 5 that is 0.5, which doubles the point; at z = 10 it is 0, and
    // the division must still give finite numbers.
    matrix(3, 2) = -0.1;
    EXPECT_THAT(matrix * AcGePoint3d(1, 2, 5), IsPoint(2, 4, 10));
    EXPECT_TRUE((matrix * AcGePoint3d(1, 2, 10)).isFinite());

    matrix.postMultBy(Matrix::rotation(2, {1, 2, 3}, {4, 5, 6}));
    EXPECT_TRUE((matrix.inverse() * matrix).isEqualTo(Matrix::kIdentity));
    EXPECT_TRUE(Matrix::scaling(AcGeScale3d(1, 0, 1)).isSingular());
}

// A page places the figures of a text with a few entries of a product, which must be those of the whole one.
TEST(Matrix, AnEntryOfAProductIsThatOfTheWholeProductToTheBit) {
    Matrix perspective;
    perspective(3, 2) = -0.1;
    const Matrix first =
        Matrix::rotation(0.3, {1, 2, 3}, {4, 5, 6}) * Matrix::scaling(AcGeScale3d(0.1, 7, -3));
    for (const Matrix& second :
         {Matrix::planeToWorld({1, 2, 3}), Matrix::rotation(1e-7, {0, 0, 1}), perspective}) {
        // Floating-point sums depend on the order of their terms, so entryOfProduct has to add
        // them just as operator* does. A change to one needs the same change in the other.
        const Matrix product = second * first;
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column)
                EXPECT_EQ(second.entryOfProduct(first, row, column), product(row, column)) << row << column;
    }
}

TEST(Point, EqualityGrowsWithMagnitude) {
    // Neighbouring doubles near 5e6 are about 1e-9 apart, so 4e-9 is a few steps of rounding
    // there, but a real difference near 1.
    EXPECT_TRUE(AcGePoint3d(5e6, 5e6, 0).isEqualTo({5e6 + 4e-9, 5e6, 0}));
    EXPECT_FALSE(AcGePoint3d(5e6, 5e6, 0).isEqualTo({5e6 + 1e-6, 5e6, 0}));
    EXPECT_FALSE(AcGePoint3d(1, 1, 0).isEqualTo({1 + 4e-9, 1, 0}));
}

TEST(Angles, AnEllipseParameterStaysInTheAnglesQuarterTurn) {
    // Goes past a full turn both ways; an arctangent alone would bring these angles back to within
    // half a turn of 0.
    for (int quarter = -5; quarter <= 5; ++quarter) {
        const double axis = quarter * kHalfPi;
        EXPECT_NEAR(ellipseParameterAtAngle(axis, 0.3), axis, 1e-12);
        EXPECT_NEAR(ellipseAngleAtParameter(ellipseParameterAtAngle(axis + 1, 0.3), 0.3), axis + 1, 1e-12);
    }
    EXPECT_DOUBLE_EQ(ellipseParameterAtAngle(kPi / 4, 0.5), std::atan(2));
}

TEST(Plane, HoldsAllThePointsOrIsNone) {
    // The first three points lie on one line and fix no plane; the fourth does, x = z. The point
    // added later is off it by about 0.0007.
    std::vector<AcGePoint3d> points{{0, 0, 0}, {1, 0, 1}, {2, 0, 2}, {5, 3, 5}};
    EXPECT_TRUE(AcGePlane::through(points)->normal().isParallelTo({1, 0, -1}));
    points.emplace_back(1, 1, 1.001);
    EXPECT_FALSE(AcGePlane::through(points));
}

TEST(BoxClipping, CutsLinesAndKeepsAPolygonsInside) {
    const AcDbExtents2d box({0, 0}, {10, 10});
    // x = -10 + 2t enters the box at t = 5 and leaves at t = 10. The ray below would need t = -5,
    // which its range excludes.
    const auto line = clipLineToBox({-10, 5}, {2, 0}, kLineRange, box);
    EXPECT_EQ(line->lowerBound(), 5);
    EXPECT_EQ(line->upperBound(), 10);
    EXPECT_FALSE(clipLineToBox({-10, 5}, {-2, 0}, kRayRange, box));
    EXPECT_FALSE(clipLineToBox({-10, 11}, {2, 0}, kLineRange, box));

    const auto clipped = clipPolygonToBox(std::vector<AcGePoint2d>{{-90, -90}, {100, -90}, {100, 100}}, box);
    double area = 0;
    for (std::size_t i = 0; i < clipped.size(); ++i)
        area += clipped[i].asVector().crossProduct(clipped[(i + 1) % clipped.size()].asVector()) / 2;
    // The triangle's long side runs along y = x and halves the box of 100.
    EXPECT_NEAR(area, 50, 1e-9);
}

} // namespace
} // namespace sheetwright::test

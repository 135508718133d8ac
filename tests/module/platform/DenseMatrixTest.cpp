/*
 * Checks the inverse of a matrix and the integer power against results known beforehand.
 */
#include "module/platform/DenseMatrix.h"

#include <gtest/gtest.h>

namespace sheetwright::test {
namespace {

DenseMatrix square(unsigned size, const std::vector<double>& elements) {
    DenseMatrix matrix(size, size);
    // The elements are given row by row, so in a matrix of size 3 element 5 goes to row 1, column
    // 2.
    for (unsigned i = 0; i < elements.size(); ++i)
        matrix.at(i / size, i % size) = elements[i];
    return matrix;
}

} // namespace

TEST(DenseMatrix, AMatrixTimesItsInverseIsTheIdentity) {
    const DenseMatrix matrix = square(3, {2, -1, 5, 0, 3, 1, 7, 4, -2});
    const DenseMatrix product = matrix * matrix.inverse().value();
    for (unsigned row = 0; row < 3; ++row)
        for (unsigned column = 0; column < 3; ++column)
            EXPECT_NEAR(product.at(row, column), row == column, 1e-12);
}

TEST(DenseMatrix, ASingularMatrixHasNoInverse) {
    // The second row is twice the first, so the determinant is 1 * 4 - 2 * 2 = 0.
    EXPECT_FALSE(square(2, {1, 2, 2, 4}).inverse());
}

TEST(IntPow, IsExactToTheTopBit) {
    EXPECT_EQ(IntPow(10, 0), 1u);
    EXPECT_EQ(IntPow(10, 9), 1'000'000'000u);
    // Needs bit 31, which a signed 32-bit result could not hold.
    EXPECT_EQ(IntPow(2, 31), 2147483648u);
}

} // namespace sheetwright::test

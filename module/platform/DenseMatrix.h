// A small matrix of doubles for the curve fitting, and an integer power. The determinant is expanded by
// minors, which is exact enough and quick only for a handful of rows.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace sheetwright {

class DenseMatrix {
public:
    /// All zeros.
    DenseMatrix(unsigned rows, unsigned columns);

    unsigned rows() const { return rows_; }
    unsigned columns() const { return columns_; }
    double at(unsigned row, unsigned column) const { return elements_[row * columns_ + column]; }
    double& at(unsigned row, unsigned column) { return elements_[row * columns_ + column]; }

    void setZero();
    void setIdentity();
    void scale(double factor);
    void divide(double divisor);
    DenseMatrix scaled(double factor) const;
    DenseMatrix divided(double divisor) const;

    void removeRow(unsigned row);
    void removeColumn(unsigned column);
    void transpose() { *this = transposed(); }
    DenseMatrix transposed() const;

    DenseMatrix operator*(const DenseMatrix& other) const;
    DenseMatrix& operator*=(const DenseMatrix& other) { return *this = *this * other; }
    void preMultiply(const DenseMatrix& other) { *this = other * *this; }

    // These are for square matrices.
    double minor(unsigned row, unsigned column) const;
    double cofactor(unsigned row, unsigned column) const;
    double determinant() const;
    DenseMatrix adjugate() const;
    /// Nothing when the matrix is singular.
    std::optional<DenseMatrix> inverse() const;

private:
    std::vector<double> elements_;
    unsigned rows_;
    unsigned columns_;
};

/// Wraps on overflow.
std::uint32_t IntPow(std::uint32_t base, std::uint32_t exponent);

} // namespace sheetwright

#include "module/platform/DenseMatrix.h"

#include "runtime/system/Check.h"

#include <algorithm>
#include <cmath>

namespace sheetwright {

DenseMatrix::DenseMatrix(unsigned rows, unsigned columns)
    : elements_(std::size_t{rows} * columns), rows_(rows), columns_(columns) {}

void DenseMatrix::setZero() {
    std::ranges::fill(elements_, 0.0);
}

void DenseMatrix::setIdentity() {
    setZero();
    for (unsigned i = 0; i < std::min(rows_, columns_); ++i)
        at(i, i) = 1;
}

void DenseMatrix::scale(double factor) {
    for (double& element : elements_)
        element *= factor;
}

void DenseMatrix::divide(double divisor) {
    for (double& element : elements_)
        element /= divisor;
}

DenseMatrix DenseMatrix::scaled(double factor) const {
    DenseMatrix result = *this;
    result.scale(factor);
    return result;
}

DenseMatrix DenseMatrix::divided(double divisor) const {
    DenseMatrix result = *this;
    result.divide(divisor);
    return result;
}

void DenseMatrix::removeRow(unsigned row) {
    SHEETWRIGHT_CHECK(row < rows_);
    const auto first = elements_.begin() + row * columns_;
    elements_.erase(first, first + columns_);
    --rows_;
}

void DenseMatrix::removeColumn(unsigned column) {
    SHEETWRIGHT_CHECK(column < columns_);
    for (unsigned row = rows_; row-- > 0;)
        elements_.erase(elements_.begin() + row * columns_ + column);
    --columns_;
}

DenseMatrix DenseMatrix::transposed() const {
    DenseMatrix result(columns_, rows_);
    for (unsigned row = 0; row < rows_; ++row)
        for (unsigned column = 0; column < columns_; ++column)
            result.at(column, row) = at(row, column);
    return result;
}

DenseMatrix DenseMatrix::operator*(const DenseMatrix& other) const {
    SHEETWRIGHT_CHECK(columns_ == other.rows_);
    DenseMatrix result(rows_, other.columns_);
    for (unsigned row = 0; row < rows_; ++row)
        for (unsigned column = 0; column < other.columns_; ++column)
            for (unsigned inner = 0; inner < columns_; ++inner)
                result.at(row, column) += at(row, inner) * other.at(inner, column);
    return result;
}

double DenseMatrix::minor(unsigned row, unsigned column) const {
    if (rows_ == 1)
        return 1;
    DenseMatrix rest = *this;
    rest.removeColumn(column);
    rest.removeRow(row);
    return rest.determinant();
}

double DenseMatrix::cofactor(unsigned row, unsigned column) const {
    return (row + column) % 2 == 0 ? minor(row, column) : -minor(row, column);
}

double DenseMatrix::determinant() const {
    SHEETWRIGHT_CHECK(rows_ == columns_);
    double sum = 0;
    for (unsigned row = 0; row < rows_; ++row)
        sum += at(row, 0) * cofactor(row, 0);
    return sum;
}

DenseMatrix DenseMatrix::adjugate() const {
    DenseMatrix result(columns_, rows_);
    for (unsigned row = 0; row < rows_; ++row)
        for (unsigned column = 0; column < columns_; ++column)
            result.at(column, row) = cofactor(row, column);
    return result;
}

std::optional<DenseMatrix> DenseMatrix::inverse() const {
    const double divisor = determinant();
    if (!std::isnormal(divisor))
        return std::nullopt;
    return adjugate().divided(divisor);
}

std::uint32_t IntPow(std::uint32_t base, std::uint32_t exponent) {
    std::uint32_t power = 1;
    for (; exponent > 0; exponent /= 2, base *= base)
        if (exponent % 2 == 1)
            power *= base;
    return power;
}

} // namespace sheetwright

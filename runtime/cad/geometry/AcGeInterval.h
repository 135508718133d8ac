// A closed range of curve parameters.
#pragma once

#include <cmath>

namespace sheetwright {

// Maps fractions to parameters, clamps values and tests them against two bounds, which are kept in
// the order given. The tests allow a fixed slack at the ends and clamp does not, so a value that
// passes contains can still lie just outside until it is clamped.
class AcGeInterval {
public:
    static constexpr double kTolerance = 1e-12;

    constexpr AcGeInterval() = default;
    constexpr AcGeInterval(double lower, double upper) : lower_(lower), upper_(upper) {}

    constexpr double lowerBound() const { return lower_; }
    constexpr double upperBound() const { return upper_; }
    constexpr double length() const { return upper_ - lower_; }
    /// The parameter that lies the given fraction of the way up.
    constexpr double at(double fraction) const {
        // The upper end is returned as stored, since lower plus length can miss it by rounding. In
        // 2 to 10, fraction 0.25 gives 4.
        return fraction == 1 ? upper_ : lower_ + length() * fraction;
    }
    constexpr double clamp(double value) const {
        return value < lower_ ? lower_ : value > upper_ ? upper_ : value;
    }

    constexpr bool contains(double value) const {
        return value >= lower_ - kTolerance && value <= upper_ + kTolerance;
    }
    bool isEqualAtLower(double value) const { return std::abs(value - lower_) <= kTolerance; }
    bool isEqualAtUpper(double value) const { return std::abs(value - upper_) <= kTolerance; }

private:
    double lower_ = 0;
    double upper_ = 0;
};

} // namespace sheetwright

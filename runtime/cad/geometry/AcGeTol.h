// How close two points or two directions must be to count as the same.
#pragma once

#include <limits>

namespace sheetwright {

class AcGeTol {
public:
    constexpr AcGeTol() = default;
    constexpr AcGeTol(double equalPoint, double equalVector)
        : equalPoint_(equalPoint), equalVector_(equalVector) {}

    constexpr double equalPoint() const { return equalPoint_; }
    constexpr double equalVector() const { return equalVector_; }

    /// The point tolerance among coordinates of the given size. Far from the origin rounding alone exceeds
    /// any fixed tolerance, and a survey drawing has to behave like a part at the origin.
    constexpr double equalPointAt(double magnitude) const { return equalPoint_ + kRounding * magnitude; }

private:
    static constexpr double kRounding = 16 * std::numeric_limits<double>::epsilon();

    double equalPoint_ = 1e-10;
    double equalVector_ = 1e-10;
};

struct AcGeContext {
    static constexpr AcGeTol gTol{};
};

} // namespace sheetwright

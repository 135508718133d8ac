/*
 * Shades a region by cutting it into triangles small enough that colours set at their corners
 * follow the gradient. `shadeRegion` builds a `Shader`, which turns the region so that the
 * gradient runs upwards, cuts it at a rising list of levels and asks a `Sweep` for the sides that
 * each band meets. Pairs of sides become trapeziums and then triangles, and each corner gets its
 * colour from `blendAt` as it is turned back to the hatch's plane.
 */
#include "runtime/cad/entities/hatch/Gradient.h"

#include "runtime/system/Limits.h"
#include "runtime/system/WorkBudget.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sheetwright::hatch {
namespace {

using Shape = Gradient::Shape;

constexpr int kBands = 24;

// The share of the second colour at a point of the unit square.
double blendAt(const Gradient& gradient, double along, double across) {
    // A shift of 1 becomes 0.25 here, so the centre moves from 0.5 to 0.25 and the divisor 1 - 2 *
    // shift stays between 0.5 and 1.
    const double shift = std::clamp(gradient.shift, 0.0, 1.0) / 4;
    const double centre = 0.5 - shift;
    const auto dome = [](double distance) { return std::cos(std::min(distance, 1.0) * kHalfPi); };
    switch (gradient.shape) {
    case Shape::Linear:
        return std::min(1.0, along / (1 - 2 * shift));
    case Shape::Cylinder:
        // Each side is measured against its own width, so the blend falls to 0 at both edges even
        // off centre: with the centre at 0.25, along = 0.125 is half way and gives cos(45°) =
        // 0.71.
        return dome(along < centre ? 1 - along / centre : (along - centre) / (1 - centre));
    case Shape::Spherical:
        return dome(std::hypot(along - centre, across - 0.5 - shift) * std::numbers::sqrt2);
    case Shape::Hemispherical:
        return dome(std::hypot(along - centre, across));
    case Shape::Curved:
        return 1 - dome(along / (1 - 2 * shift));
    }
    return 0;
}

// Works in a frame whose y runs along the gradient, and cuts the region into level bands.
class Shader {
public:
    Shader(const Gradient& gradient, const Region& region)
        : gradient_(gradient), frame_(region.front().front(), gradient.angle - kHalfPi),
          region_(frame_.toLocal(region)), box_(boxOf(region_)) {}

    std::vector<ShadedPoint> shade() && {
        Sweep sweep(region_);
        const std::vector<double> cuts = levels();
        for (std::size_t i = 0; i + 1 < cuts.size() && points_.size() < limits::kMaxGradientPoints; ++i) {
            // Corner heights are cuts too, so the sides met at mid-height run through the band
            // from bottom to top and bound it in pairs.
            const std::vector<Side>& sides = sweep.sidesAt((cuts[i] + cuts[i + 1]) / 2);
            for (std::size_t side = 0; side + 1 < sides.size(); side += 2)
                addTrapezium(sides[side], sides[side + 1], cuts[i], cuts[i + 1]);
        }
        WorkBudget::spend(WorkBudget::kDash * static_cast<double>(points_.size()));
        return std::move(points_);
    }

private:
    std::vector<double> levels() const {
        std::vector<double> cuts;
        for (int band = 1; band < kBands; ++band)
            cuts.push_back(
                std::lerp(box_.minPoint().y, box_.maxPoint().y, static_cast<double>(band) / kBands));
        for (const Ring& ring : region_)
            for (const AcGePoint2d& point : ring)
                cuts.push_back(point.y);
        std::ranges::sort(cuts);
        // Corners at nearly the same height would give bands too thin to see; in a region 100
        // high, cuts within 1e-7 of each other merge.
        const double hair = box_.height() * 1e-9;
        const auto isSame = [hair](double a, double b) { return b - a <= hair; };
        cuts.erase(std::unique(cuts.begin(), cuts.end(), isSame), cuts.end());
        return cuts;
    }

    void addTrapezium(const Side& left, const Side& right, double bottom, double top) {
        const bool variesAcross =
            gradient_.shape == Shape::Spherical || gradient_.shape == Shape::Hemispherical;
        const int cells = variesAcross ? kBands : 1;
        const auto corner = [&](int cell, double y) {
            return shaded(std::lerp(left.xAt(y), right.xAt(y), static_cast<double>(cell) / cells), y);
        };
        for (int cell = 0; cell < cells; ++cell) {
            const ShadedPoint lowerLeft = corner(cell, bottom);
            const ShadedPoint upperRight = corner(cell + 1, top);
            points_.insert(points_.end(), {lowerLeft, corner(cell + 1, bottom), upperRight, lowerLeft,
                                           upperRight, corner(cell, top)});
        }
    }

    ShadedPoint shaded(double x, double y) const {
        const double width = box_.width();
        // A region of no height leaves a single cut and so no band, which keeps a height of 0 from
        // reaching this division.
        const double along = (y - box_.minPoint().y) / box_.height();
        // Local x points to the right of the gradient's direction, so counting from the maximum
        // makes `across` 0 at the bottom and 1 at the top when the angle is 0.
        const double blend = blendAt(gradient_, along, width > 0 ? (box_.maxPoint().x - x) / width : 0);
        ShadedPoint point{frame_.fromLocal(x, y), {}};
        for (std::size_t i = 0; i < point.color.size(); ++i)
            point.color[i] = static_cast<std::uint8_t>(
                std::lround(std::lerp(double(gradient_.first[i]), double(gradient_.second[i]), blend)));
        return point;
    }

    const Gradient& gradient_;
    Frame frame_;
    Region region_;
    Box box_;
    std::vector<ShadedPoint> points_;
};

} // namespace

std::vector<ShadedPoint> shadeRegion(const Gradient& gradient, const Region& region) {
    return region.empty() || WorkBudget::isSpent() ? std::vector<ShadedPoint>()
                                                   : Shader(gradient, region).shade();
}

} // namespace sheetwright::hatch

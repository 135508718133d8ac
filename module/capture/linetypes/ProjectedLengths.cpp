/*
 * Tabulates how long a curve's image on the view plane has grown at sampled parameters, then reads
 * the table backwards, from length to parameter. The constructor adds up chords between samples
 * and scales the sums to the length given. paramAtLength interpolates between two neighbouring
 * samples, which relies on lengths that never decrease.
 */
#include "module/capture/linetypes/ProjectedLengths.h"

#include <algorithm>

namespace sheetwright {
namespace {

/// Points taken along a curve, which are spread over its smooth stretches. With 256 on a quarter turn, the
/// chords fall short of an arc by less than two millionths.
constexpr std::size_t kSamples = 4096;
constexpr std::size_t kMostOnAStretch = 256;

} // namespace

ProjectedLengths::ProjectedLengths(const AcGeCurve3d& curve, const AcGeVector3d& viewDirection,
                                   double imageLength) {
    // The projection below needs a unit vector: along (0,0,1) the point (3,4,7) becomes (3,4,0),
    // but an unscaled (0,0,2) would take off 28 and leave z at -21.
    const AcGeVector3d unseen = viewDirection.normal();
    const auto imageOf = [&](double param) {
        const AcGeVector3d point = curve.evalPoint(param).asVector();
        return point - unseen * point.dotProduct(unseen);
    };

    const std::vector<double> breaks = curve.breakParams();
    const std::size_t stretches = std::max<std::size_t>(breaks.size(), 2) - 1;
    const std::size_t perStretch = std::clamp<std::size_t>(kSamples / stretches, 2, kMostOnAStretch);
    const AcGeInterval whole = curve.getInterval();
    params_.push_back(whole.lowerBound());
    lengths_.push_back(0);
    AcGeVector3d previous = imageOf(params_.back());
    // Each break is itself a sample, so no chord cuts across a corner.
    for (std::size_t i = 1; i < breaks.size(); ++i) {
        const AcGeInterval stretch(breaks[i - 1], breaks[i]);
        for (std::size_t sample = 1; sample <= perStretch; ++sample) {
            const double param = stretch.at(static_cast<double>(sample) / static_cast<double>(perStretch));
            const AcGeVector3d image = imageOf(param);
            params_.push_back(param);
            lengths_.push_back(lengths_.back() + (image - previous).length());
            previous = image;
        }
    }

    // A line seen end-on has an image of no length; its table then stays at zero instead of being
    // divided by it.
    if (const double total = lengths_.back(); total > 0)
        for (double& length : lengths_)
            length *= imageLength / total;
}

double ProjectedLengths::paramAtLength(double length) const {
    // upper_bound steps past samples of equal length, so the divisor below is above zero. With
    // lengths 0, 2, 4 at parameters 0, 1, 3, a length of 3 gives a share of 0.5 and parameter 2.
    const auto above = std::ranges::upper_bound(lengths_, length);
    if (above == lengths_.begin())
        return params_.front();
    if (above == lengths_.end())
        return params_.back();
    const std::size_t i = static_cast<std::size_t>(above - lengths_.begin());
    const double share = (length - lengths_[i - 1]) / (lengths_[i] - lengths_[i - 1]);
    return params_[i - 1] + share * (params_[i] - params_[i - 1]);
}

} // namespace sheetwright

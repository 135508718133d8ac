/*
 * Maps parameters and lengths of a chain to its links and back. Both directions share one table of
 * running lengths, which is filled on first use and stays until the derived class drops it.
 */
#include "runtime/cad/geometry/curves/ChainCurve3d.h"

#include <algorithm>
#include <numeric>

namespace sheetwright {
namespace {

ChainPosition positionOn(double link, double param, std::size_t linkCount) {
    // Only the link is clamped, and the excess stays in the fraction. With 3 links, 3.5 becomes
    // link 2 and fraction 1.5, and -0.5 becomes link 0 and fraction -0.5.
    const double inRange = link > 0 ? std::min(link, static_cast<double>(linkCount - 1)) : 0;
    return {static_cast<std::size_t>(inRange), param - inRange};
}

} // namespace

ChainPosition ChainPosition::of(double param, std::size_t linkCount) {
    return positionOn(std::floor(param), param, linkCount);
}

ChainPosition ChainPosition::endingAt(double param, std::size_t linkCount) {
    return positionOn(std::ceil(param) - 1, param, linkCount);
}

std::vector<double> jointParams(std::size_t linkCount) {
    std::vector<double> params(linkCount + 1);
    std::iota(params.begin(), params.end(), 0.0);
    return params;
}

const std::vector<double>& ChainCurve3d::jointLengths() const {
    // A filled table holds at least the leading 0, so empty means not yet computed.
    if (jointLengths_.empty()) {
        jointLengths_.reserve(linkCount() + 1);
        jointLengths_.push_back(0);
        for (std::size_t link = 0; link < linkCount(); ++link)
            jointLengths_.push_back(jointLengths_.back() + linkLengthTo({link, 1}));
    }
    return jointLengths_;
}

double ChainCurve3d::lengthTo(double param) const {
    if (linkCount() == 0)
        return 0;
    const ChainPosition position = ChainPosition::of(param, linkCount());
    return jointLengths()[position.link] + linkLengthTo(position);
}

double ChainCurve3d::paramAtLength(double lengthFromStart) const {
    if (linkCount() == 0)
        return 0;
    const std::vector<double>& joints = jointLengths();
    // The outer joints are left out of the search to keep the link in range. With joints at 0, 2
    // and 5, length 5 gives link 1 with 3 left over.
    const auto after = std::upper_bound(joints.begin() + 1, joints.end() - 1, lengthFromStart);
    const auto link = static_cast<std::size_t>(after - joints.begin() - 1);
    return static_cast<double>(link) + linkFractionAt(link, lengthFromStart - joints[link]);
}

} // namespace sheetwright

// The base of curves that are a chain of links, each with a length of its own. Link i takes the parameters
// from i to i + 1. The lengths are added up once, when first asked for.
#pragma once

#include "runtime/cad/geometry/curves/AcGeCurve3d.h"

#include <cstddef>

namespace sheetwright {

/// A parameter of a chain as a link and the fraction of it. Beyond the chain's ends the fraction leaves [0,
/// 1].
struct ChainPosition {
    std::size_t link = 0;
    double fraction = 0;

    /// `linkCount` is at least 1.
    static ChainPosition of(double param, std::size_t linkCount);
    /// The same, except that a joint counts as the end of the link before it.
    static ChainPosition endingAt(double param, std::size_t linkCount);
};

/// Calls `visit(link, fractions)` for each link that has a share in the parameters from `from` to `to`.
template <class Visitor>
void forEachLinkBetween(double from, double to, std::size_t linkCount, Visitor visit) {
    if (linkCount == 0)
        return;
    const ChainPosition first = ChainPosition::of(from, linkCount);
    const ChainPosition last = to > from ? ChainPosition::endingAt(to, linkCount) : first;
    for (std::size_t link = first.link; link <= last.link; ++link)
        visit(link,
              AcGeInterval(link == first.link ? first.fraction : 0, link == last.link ? last.fraction : 1));
}

/// 0, 1, ..., `linkCount`.
std::vector<double> jointParams(std::size_t linkCount);

class ChainCurve3d : public AcGeCurve3d {
public:
    AcGeInterval getInterval() const final { return {0, static_cast<double>(linkCount())}; }
    double lengthTo(double param) const final;
    using AcGeCurve3d::paramAtLength;
    double paramAtLength(double lengthFromStart) const final;

protected:
    virtual std::size_t linkCount() const = 0;
    virtual double linkLengthTo(const ChainPosition& position) const = 0;
    virtual double linkFractionAt(std::size_t link, double length) const = 0;
    /// To be called when the links change.
    void forgetLengths() { jointLengths_.clear(); }

private:
    const std::vector<double>& jointLengths() const;

    mutable std::vector<double> jointLengths_;
};

} // namespace sheetwright

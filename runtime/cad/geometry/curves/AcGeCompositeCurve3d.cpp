/*
 * Walks a list of curves as one by translating between two kinds of parameter. ChainPosition
 * splits a composite parameter into a link and a fraction, linkParam turns the fraction into the
 * link's own parameter, and fractionOf goes the other way. Points, derivatives and lengths are
 * then asked of the link itself. Copying and transforming build a new composite from an image of
 * each link, whereas reversing changes the links in place.
 */
#include "runtime/cad/geometry/curves/AcGeCompositeCurve3d.h"

#include <algorithm>

namespace sheetwright {
namespace {

// `image` has to return a new curve that the result can own. The order of the links is kept.
template <class Function>
AcGeCurve3d::Ptr compositeOf(std::span<const AcGeCurve3d::Ptr> curves, Function image) {
    std::vector<AcGeCurve3d::Ptr> images;
    images.reserve(curves.size());
    for (const AcGeCurve3d::Ptr& curve : curves)
        images.push_back(image(*curve));
    return std::make_unique<AcGeCompositeCurve3d>(std::move(images));
}

double fractionOf(const AcGeCurve3d& curve, double param) {
    const AcGeInterval params = curve.getInterval();
    // In an interval from 2 to 6, parameter 3 gives 0.25. A link with an empty interval gives 0
    // instead of a division by zero.
    return params.length() > 0 ? (param - params.lowerBound()) / params.length() : 0;
}

} // namespace

AcGeCurve3d::Ptr AcGeCompositeCurve3d::copy() const {
    return compositeOf(curves_, [](const AcGeCurve3d& curve) { return curve.copy(); });
}

double AcGeCompositeCurve3d::linkParam(const ChainPosition& position) const {
    // The link is not checked here, so callers deal with an empty list first.
    return curves_[position.link]->getInterval().at(position.fraction);
}

AcGePoint3d AcGeCompositeCurve3d::evalPoint(double param) const {
    if (curves_.empty())
        return {};
    const ChainPosition position = ChainPosition::of(param, curves_.size());
    return curves_[position.link]->evalPoint(linkParam(position));
}

AcGeVector3d AcGeCompositeCurve3d::firstDerivative(double param) const {
    if (curves_.empty())
        return {};
    const ChainPosition position = ChainPosition::of(param, curves_.size());
    const AcGeCurve3d& curve = *curves_[position.link];
    // The link's own parameter covers its whole interval while the composite's grows by 1, so the
    // derivative is scaled by the interval's length: (1, 0, 0) on an interval from 0 to 4 becomes
    // (4, 0, 0).
    return curve.firstDerivative(linkParam(position)) * curve.getInterval().length();
}

double AcGeCompositeCurve3d::linkLengthTo(const ChainPosition& position) const {
    return curves_[position.link]->lengthTo(linkParam(position));
}

double AcGeCompositeCurve3d::linkFractionAt(std::size_t link, double length) const {
    // The link answers with its own parameter, which has to become a fraction before the chain can
    // use it.
    return fractionOf(*curves_[link], curves_[link]->paramAtLength(length));
}

std::optional<AcGePlane> AcGeCompositeCurve3d::plane() const {
    // A plane that holds four points of every smooth stretch holds the whole of a cubic or an arc.
    std::vector<AcGePoint3d> points;
    const std::vector<double> breaks = breakParams();
    // Starts at 1 to pair each break with the one before it. An empty composite has no breaks and
    // so passes on no points.
    for (std::size_t i = 1; i < breaks.size(); ++i)
        for (const double fraction : {0.0, 1.0 / 3, 2.0 / 3, 1.0})
            points.push_back(evalPoint(AcGeInterval(breaks[i - 1], breaks[i]).at(fraction)));
    return AcGePlane::through(points);
}

AcDbExtents AcGeCompositeCurve3d::extents() const {
    AcDbExtents box;
    for (const Ptr& curve : curves_)
        box.addExt(curve->extents());
    return box;
}

AcGeCurve3d::Ptr AcGeCompositeCurve3d::piece(double fromParam, double toParam) const {
    std::vector<Ptr> pieces;
    // A share is a range of fractions within one link, not of composite parameters, hence the
    // conversion of both its ends.
    forEachLinkBetween(fromParam, toParam, curves_.size(), [&](std::size_t link, const AcGeInterval& share) {
        pieces.push_back(curves_[link]->piece(linkParam({link, share.lowerBound()}),
                                              linkParam({link, share.upperBound()})));
    });
    // A piece from within one link is returned as that link's curve, with that curve's own
    // parameters instead of 0 to 1.
    if (pieces.size() == 1)
        return std::move(pieces.front());
    return std::make_unique<AcGeCompositeCurve3d>(std::move(pieces));
}

AcGeCurve3d::Ptr AcGeCompositeCurve3d::transformed(const AcGeMatrix3d& matrix) const {
    return compositeOf(curves_, [&](const AcGeCurve3d& curve) { return curve.transformed(matrix); });
}

void AcGeCompositeCurve3d::reverseParam() {
    // Both steps are needed: links p to q and q to r must become r to q and q to p, which takes a
    // new order and a turn of each link.
    std::ranges::reverse(curves_);
    for (const Ptr& curve : curves_)
        curve->reverseParam();
    // Lengths measured from the old start no longer fit the new order.
    forgetLengths();
}

void AcGeCompositeCurve3d::appendSamplePoints(double deviation, std::vector<AcGePoint3d>& points) const {
    for (const Ptr& curve : curves_)
        curve->appendSamplePoints(deviation, points);
}

std::vector<double> AcGeCompositeCurve3d::breakParams() const {
    std::vector<double> params;
    for (std::size_t link = 0; link < curves_.size(); ++link)
        for (const double param : curves_[link]->breakParams())
            params.push_back(static_cast<double>(link) + fractionOf(*curves_[link], param));
    // The end of one link and the start of the next both map to the same whole number. Two lines
    // give 0, 1, 1, 2, which becomes 0, 1, 2; equal values are neighbours because the links are
    // visited in order.
    params.erase(std::unique(params.begin(), params.end()), params.end());
    return params;
}

} // namespace sheetwright

/*
 * Measures curves whose length has no closed form by integrating the speed numerically. The first
 * query builds a table of stations, spaced so that one quadrature is accurate between neighbours.
 * Lengths are then read as the nearest station before plus one integral, and the inverse searches
 * between two stations. The table is kept, so it holds only while the curve stays the same.
 */
#include "runtime/cad/geometry/curves/MeasuredCurve3d.h"

#include "runtime/system/Limits.h"

#include <algorithm>
#include <array>

namespace sheetwright {
namespace {

constexpr double kRelativeAccuracy = 1e-9;

struct GaussNode {
    double position;
    double weight;
};

// Five-point Gauss-Legendre quadrature over [-1, 1].
constexpr std::array<GaussNode, 5> kGaussNodes{{{0, 0.5688888888888889},
                                                {-0.5384693101056831, 0.4786286704993665},
                                                {0.5384693101056831, 0.4786286704993665},
                                                {-0.9061798459386640, 0.2369268850561891},
                                                {0.9061798459386640, 0.2369268850561891}}};

} // namespace

double MeasuredCurve3d::integrateSpeed(double from, double to) const {
    const double half = (to - from) / 2;
    double sum = 0;
    // The nodes are moved from [-1, 1] to the range. A range that runs backwards gives a negative
    // length.
    for (const GaussNode& node : kGaussNodes)
        sum += node.weight * firstDerivative(from + half * (1 + node.position)).length();
    return sum * half;
}

void MeasuredCurve3d::addStations(double from, double to, double estimate, int depth) const {
    const double middle = (from + to) / 2;
    const double first = integrateSpeed(from, middle);
    const double second = integrateSpeed(middle, to);
    // The estimate stands once the two halves confirm it. The depth limit ends the halving where
    // the speed is too uneven for them to agree.
    if (depth < limits::kMaxCurveHalvings &&
        std::abs(first + second - estimate) > kRelativeAccuracy * estimate) {
        // The first half must be finished before the second, because each new station adds to the
        // length of the last one.
        addStations(from, middle, first, depth + 1);
        addStations(middle, to, second, depth + 1);
    } else {
        stations_.push_back({to, stations_.back().length + estimate});
    }
}

const std::vector<MeasuredCurve3d::Station>& MeasuredCurve3d::stations() const {
    if (stations_.empty()) {
        stations_.push_back({getInterval().lowerBound(), 0});
        // Breaks split the range where the derivative may jump, which quadrature handles badly. A
        // break not beyond the last station is skipped.
        for (const double to : breakParams())
            if (const double from = stations_.back().param; to > from)
                addStations(from, to, integrateSpeed(from, to), 0);
    }
    return stations_;
}

double MeasuredCurve3d::lengthTo(double param) const {
    const std::vector<Station>& table = stations();
    const AcGeInterval params = getInterval();
    const double whole = table.back().length;
    if (whole == 0)
        return 0;
    // Beyond its ends the curve goes on at its mean speed.
    if (!(param > params.lowerBound() && param < params.upperBound()))
        return whole * ((param - params.lowerBound()) / params.length());
    const Station& before = *std::prev(std::ranges::upper_bound(table, param, {}, &Station::param));
    return before.length + integrateSpeed(before.param, param);
}

double MeasuredCurve3d::paramAtLength(double lengthFromStart) const {
    const std::vector<Station>& table = stations();
    const double whole = table.back().length;
    if (!(lengthFromStart > 0 && lengthFromStart < whole))
        return getInterval().at(whole > 0 ? lengthFromStart / whole : 0);

    // The length lies strictly between 0 and the whole, so both neighbours exist and the stretch
    // between them is positive.
    const auto after = std::ranges::upper_bound(table, lengthFromStart, {}, &Station::length);
    const Station& before = *std::prev(after);
    const double wanted = lengthFromStart - before.length;
    const double stretch = after->length - before.length;

    // Newton's method, falling back on halving whenever it would leave the bracket.
    AcGeInterval bracket(before.param, after->param);
    double param = bracket.at(wanted / stretch);
    for (int step = 0; step < std::numeric_limits<double>::digits; ++step) {
        const double excess = integrateSpeed(before.param, param) - wanted;
        if (std::abs(excess) <= kRelativeAccuracy * stretch)
            break;
        // The wanted length stays between the bracket's ends, whichever side the guess fell on.
        bracket = excess > 0 ? AcGeInterval(bracket.lowerBound(), param)
                             : AcGeInterval(param, bracket.upperBound());
        const double next = param - excess / firstDerivative(param).length();
        // A speed of zero makes the step infinite, which fails the test and leads to halving as
        // well.
        param = next > bracket.lowerBound() && next < bracket.upperBound() ? next : bracket.at(0.5);
    }
    return param;
}

} // namespace sheetwright

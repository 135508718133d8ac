/*
 * Evaluates B-spline curves, with or without weights, after bringing their data into one standard
 * form. The constructor mends weights first and knots second, since closing a periodic curve
 * repeats both; data that can't be mended leaves an empty curve. Evaluation finds the knot span of
 * a parameter and runs De Boor's algorithm on the control points that shape it. The interval is
 * kept apart from the knots, so a piece keeps all the data and merely narrows its bounds. Changing
 * a curve must also drop its stored lengths.
 */
#include "runtime/cad/geometry/curves/AcGeNurbCurve3d.h"

#include "runtime/cad/geometry/curves/AcGeCubicSplineCurve3d.h"
#include "runtime/system/Limits.h"
#include "runtime/system/WorkBudget.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <utility>

namespace sheetwright {
namespace {

// A control point times its weight, and the weight.
struct Homogeneous {
    AcGeVector3d scaled;
    double weight;

    Homogeneous toward(const Homogeneous& other, double fraction) const {
        return {scaled * (1 - fraction) + other.scaled * fraction,
                weight * (1 - fraction) + other.weight * fraction};
    }
};

// Five points of degree 3 give 0, 0, 0, 0, 1, 2, 2, 2, 2: the repeated end knots make the curve
// start and end on its outer control points.
AcGeKnotVector clampedUniformKnots(std::size_t pointCount, std::size_t degree) {
    AcGeKnotVector knots;
    for (std::size_t i = 0; i <= pointCount + degree; ++i)
        knots.push_back(static_cast<double>(std::clamp(i, degree, pointCount) - degree));
    return knots;
}

// Rounding in the file may leave a knot a hair below the one before it.
bool makeRising(AcGeKnotVector& knots) {
    const double slack = 1e-9 * std::abs(knots.back() - knots.front());
    for (std::size_t i = 1; i < knots.size(); ++i) {
        // Written with a negation so that a NaN fails too.
        if (!(knots[i] >= knots[i - 1] - slack))
            return false;
        knots[i] = std::max(knots[i], knots[i - 1]);
    }
    return std::isfinite(slack);
}

} // namespace

AcGeNurbCurve3d::AcGeNurbCurve3d(int degree, AcGeKnotVector knots, std::vector<AcGePoint3d> controlPoints,
                                 std::vector<double> weights, bool periodic)
    : degree_(degree), knots_(std::move(knots)), controlPoints_(std::move(controlPoints)),
      weights_(std::move(weights)) {
    const bool sound = degree_ >= 1 && degree_ <= limits::kMaxSplineDegree && controlPoints_.size() >= 2 &&
                       std::ranges::all_of(controlPoints_, &AcGePoint3d::isFinite) && mendWeights() &&
                       mendKnots(periodic);
    if (!sound)
        *this = {};
}

bool AcGeNurbCurve3d::mendWeights() {
    // Equal weights cancel out, so the curve counts as unweighted. The test also holds for an
    // empty list, without calling front().
    if (std::ranges::all_of(weights_, [&](double weight) { return weight == weights_.front(); })) {
        weights_.clear();
        return true;
    }
    weights_.resize(controlPoints_.size(), 1);
    return std::ranges::all_of(weights_, [](double weight) { return weight > 0 && std::isfinite(weight); });
}

bool AcGeNurbCurve3d::mendKnots(bool periodic) {
    const std::size_t count = controlPoints_.size();
    // A closed curve of n distinct points has n + 1 knots; that equals the number of points when
    // the first is repeated at the end.
    if (periodic && (knots_.empty() || knots_.size() == count || knots_.size() == count + 1)) {
        unroll();
    } else if (knots_.empty() || std::cmp_less_equal(count, degree_)) {
        // Some programs call every spline cubic, also one of two or three points.
        degree_ = static_cast<int>(std::min<std::size_t>(degree_, count - 1));
        knots_ = clampedUniformKnots(count, degree_);
    } else if (knots_.size() + 1 == count + degree_) {
        // Some programs leave out the first and last knot, which have no effect.
        knots_.insert(knots_.begin(), knots_.front());
        knots_.push_back(knots_.back());
    }

    if (knots_.size() != controlPoints_.size() + degree_ + 1 || !makeRising(knots_))
        return false;
    // Only between these knots do degree + 1 control points act together, which evalSpan relies
    // on.
    interval_ = {knots_[degree_], knots_[controlPoints_.size()]};
    return interval_.length() > 0;
}

// Repeats control points and knot spans from the other end until the curve comes round.
void AcGeNurbCurve3d::unroll() {
    if (knots_.size() <= controlPoints_.size() && controlPoints_.front().isEqualTo(controlPoints_.back())) {
        controlPoints_.pop_back();
        if (isRational())
            weights_.pop_back();
    }
    const std::size_t period = controlPoints_.size();
    if (knots_.empty()) {
        knots_.resize(period + 1);
        std::iota(knots_.begin(), knots_.end(), 0.0);
    }
    if (knots_.size() != period + 1)
        return;

    const double length = knots_.back() - knots_.front();
    // Four points of degree 3 with knots 0 to 4 gain three points, and knots -3 to -1 and 5 to 7.
    // Each insertion shifts the indices, so period - 1 reads the next knot down on each pass.
    for (int i = 0; i < degree_; ++i) {
        controlPoints_.push_back(controlPoints_[i]);
        if (isRational())
            weights_.push_back(weights_[i]);
        knots_.insert(knots_.begin(), knots_[period - 1] - length);
        knots_.push_back(knots_[knots_.size() - period] + length);
    }
}

// Picks the last knot not above the parameter, but at the upper bound the span that ends there.
// With knots 0, 0, 0, 0, 1, 2, 2, 2, 2 and degree 3, parameter 1 gives span 4, and so does 2,
// where the span that follows would be empty.
std::size_t AcGeNurbCurve3d::spanAt(double param) const {
    const auto first = knots_.begin() + degree_ + 1;
    const auto last = knots_.begin() + static_cast<std::ptrdiff_t>(controlPoints_.size());
    const auto after = param < interval_.upperBound()
                           ? std::upper_bound(first, last, std::max(param, interval_.lowerBound()))
                           : std::lower_bound(first, last, interval_.upperBound());
    return static_cast<std::size_t>(after - knots_.begin() - 1);
}

std::vector<AcGeNurbCurve3d::Span> AcGeNurbCurve3d::spans() const {
    std::vector<Span> result;
    // Repeated knots make empty spans, and a piece may begin or end inside one; clamping handles
    // both.
    for (std::size_t i = degree_; i < controlPoints_.size(); ++i)
        if (const AcGeInterval params(interval_.clamp(knots_[i]), interval_.clamp(knots_[i + 1]));
            params.length() > 0)
            result.push_back({i, params});
    return result;
}

// De Boor's algorithm, whose last two points also give the derivative. It works relative to a nearby control
// point, so that a curve far from the origin keeps its digits.
AcGeNurbCurve3d::Jet AcGeNurbCurve3d::evalSpan(std::size_t span, double param) const {
    // The points that come of an ordinary spline pay for it.
    constexpr int kHighestUsualDegree = 5;
    if (degree_ > kHighestUsualDegree)
        WorkBudget::spend(degree_ * degree_ / 16);
    const std::size_t degree = degree_;
    const std::size_t first = span - degree;
    const AcGePoint3d& origin = controlPoints_[first];
    // The constructor's limit on the degree keeps this array large enough.
    std::array<Homogeneous, limits::kMaxSplineDegree + 1> points;
    for (std::size_t i = 0; i <= degree; ++i) {
        const double weight = isRational() ? weights_[first + i] : 1;
        points[i] = {(controlPoints_[first + i] - origin) * weight, weight};
    }
    for (std::size_t level = 1; level < degree; ++level) {
        // Runs downwards because each point needs its left neighbour from the level before.
        // Stopping one level early leaves the two points for the derivative. The divisor is at
        // least the width of the span, which isn't 0.
        for (std::size_t i = degree; i >= level; --i) {
            const double low = knots_[first + i];
            points[i] = points[i - 1].toward(points[i], (param - low) / (knots_[span + 1 + i - level] - low));
        }
    }

    const Homogeneous& before = points[degree - 1];
    const Homogeneous& after = points[degree];
    const double width = knots_[span + 1] - knots_[span];
    const Homogeneous at = before.toward(after, (param - knots_[span]) / width);
    const AcGeVector3d offset = at.scaled / at.weight;
    // The quotient rule, with the degree and the width brought in below.
    const AcGeVector3d change = after.scaled - before.scaled - offset * (after.weight - before.weight);
    return {origin + offset, change * (degree_ / (width * at.weight))};
}

AcGeCurve3d::Ptr AcGeNurbCurve3d::copy() const {
    return std::make_unique<AcGeNurbCurve3d>(*this);
}

AcGePoint3d AcGeNurbCurve3d::evalPoint(double param) const {
    return isValid() ? evalSpan(spanAt(param), param).point : AcGePoint3d();
}

AcGeVector3d AcGeNurbCurve3d::firstDerivative(double param) const {
    return isValid() ? evalSpan(spanAt(param), param).derivative : AcGeVector3d();
}

std::optional<AcGePlane> AcGeNurbCurve3d::plane() const {
    return AcGePlane::through(controlPoints_);
}

AcDbExtents AcGeNurbCurve3d::extents() const {
    // The control points would do, but they can lie so far out that a page fitted to them is half empty.
    AcDbExtents box = AcGeCubicSplineCurve3d(*this).extents();
    // The cubic form is only a fit here, so the box is widened to make up for its error.
    if (degree_ > 3 || isRational())
        box.growBy(1e-5 * box.size().length());
    return box;
}

AcGeCurve3d::Ptr AcGeNurbCurve3d::piece(double fromParam, double toParam) const {
    if (toParam <= fromParam)
        return std::make_unique<AcGeNurbCurve3d>(1, AcGeKnotVector(), std::vector(2, evalPoint(fromParam)));
    auto part = std::make_unique<AcGeNurbCurve3d>(*this);
    part->interval_ = {interval_.clamp(fromParam), interval_.clamp(toParam)};
    part->forgetLengths();
    return part;
}

AcGeCurve3d::Ptr AcGeNurbCurve3d::transformed(const AcGeMatrix3d& matrix) const {
    auto image = std::make_unique<AcGeNurbCurve3d>(*this);
    // An affine map of the control points maps the curve, and the weights stay as they are.
    for (AcGePoint3d& point : image->controlPoints_)
        point = matrix * point;
    image->forgetLengths();
    return image;
}

void AcGeNurbCurve3d::reverseParam() {
    std::ranges::reverse(controlPoints_);
    std::ranges::reverse(weights_);
    std::ranges::reverse(knots_);
    // Negation makes the reversed knots rise again, and an interval of 2 to 5 becomes -5 to -2.
    for (double& knot : knots_)
        knot = -knot;
    interval_ = {-interval_.upperBound(), -interval_.lowerBound()};
    forgetLengths();
}

std::vector<double> AcGeNurbCurve3d::breakParams() const {
    // A span of high degree can wind as much as several cubic ones.
    const int parts = (degree_ + 2) / 3;
    // Later spans leave out their first parameter, which is the last of the span before: three
    // cubic spans give four parameters.
    std::vector<double> params;
    for (const Span& span : spans())
        for (int i = params.empty() ? 0 : 1; i <= parts; ++i)
            params.push_back(span.params.at(1.0 * i / parts));
    return params;
}

} // namespace sheetwright

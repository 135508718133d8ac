/*
 * Fits one cubic Bézier curve to a row of points, with its ends fixed on the first and last point.
 * Parameters start from the distances along the points; then each round solves for the two inner
 * control points and moves the parameters to the nearest places on the new curve. It ends when the
 * largest error is within the tolerance, or when that can no longer be expected. The angle between
 * curve and lines is reported, but judging it is left to the caller.
 */
#include "module/plotroute/fitting/FittedBezier.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace sheetwright {
namespace {

constexpr int kMostRounds = 100;
constexpr int kRoundsBetweenChecks = 5;
constexpr int kMostNewtonSteps = 20;
constexpr double kParameterPrecision = 1e-7;
constexpr double kShortestChord = 1e-10;

using Quintic = std::array<double, 6>; // from the constant upwards

// Newton's method from a start that should already be near the root. A slope of zero makes the
// result infinite or not a number, which the caller's range check rejects.
double newtonPolynomialRoot(const Quintic& c, double t) {
    for (int step = 0; step < kMostNewtonSteps; ++step) {
        const double value = c[0] + t * (c[1] + t * (c[2] + t * (c[3] + t * (c[4] + t * c[5]))));
        const double slope = c[1] + t * (2 * c[2] + t * (3 * c[3] + t * (4 * c[4] + t * 5 * c[5])));
        const double change = value / slope;
        t -= change;
        if (std::abs(change) <= kParameterPrecision)
            break;
    }
    return t;
}

/// Takes turns at finding the best curve for the points' parameters, and the best parameters on that curve.
/// The control points are kept as vectors from the first point.
class BezierFit {
public:
    // Parameters are shares of the distance travelled: points at distances 0, 3 and 4 get 0, 0.75
    // and 1. The points must not all coincide, or the division is by zero.
    explicit BezierFit(std::span<const AcGePoint2d> points)
        : points_(points), parameters_(points.size()), end_(offset(points.size() - 1)) {
        for (std::size_t i = 1; i < points.size(); ++i)
            parameters_[i] = parameters_[i - 1] + points[i].distanceTo(points[i - 1]);
        const double length = parameters_.back();
        for (double& parameter : parameters_)
            parameter /= length;
    }

    bool reaches(double tolerance) {
        double lastError = std::numeric_limits<double>::infinity();
        // The error is measured after solving and before the parameters move, so on success the
        // control points and parameters that `curve` uses belong together.
        for (int round = 1; round <= kMostRounds && solveControlPoints(); ++round) {
            if (round % kRoundsBetweenChecks == 0) {
                const double error = largestError();
                if (error <= tolerance)
                    return true;
                // Progress only slows down, so a fit that would be too late at this pace is given up now.
                const int checksLeft = (kMostRounds - round) / kRoundsBetweenChecks;
                // With a tolerance of 0.1 at round 50, ten checks are left. A fall from 0.50 to
                // 0.45 promises 0.5, more than the 0.35 still needed, so it goes on; a fall to
                // 0.47 promises 0.3 of 0.37 and stops. The negated form also stops when the error
                // is not a number.
                if (!((lastError - error) * checksLeft >= error - tolerance))
                    return false;
                lastError = error;
            }
            if (!reparameterize())
                return false;
        }
        return false;
    }

    // Only meaningful after `reaches` has returned true.
    FittedBezier curve() const {
        const AcGePoint2d& start = points_.front();
        return {{start, start + first_, start + second_, points_.back()}, maxChordAngle()};
    }

private:
    AcGeVector2d offset(std::size_t index) const { return points_[index] - points_.front(); }

    // The first control point is the zero vector here, so its term drops out of the formula.
    AcGeVector2d evaluate(double t) const {
        const double u = 1 - t;
        return first_ * (3 * u * u * t) + second_ * (3 * u * t * t) + end_ * (t * t * t);
    }

    // Least squares: the weights of the two unknown control points give a symmetric 2 by 2 system,
    // solved by determinants. At t = 0.5 both weights are 0.375, and the fixed end takes 0.125.
    bool solveControlPoints() {
        double a11 = 0, a12 = 0, a22 = 0;
        AcGeVector2d right1, right2;
        for (std::size_t i = 0; i < points_.size(); ++i) {
            const double t = parameters_[i];
            const double weight1 = 3 * (1 - t) * (1 - t) * t;
            const double weight2 = 3 * (1 - t) * t * t;
            const AcGeVector2d rest = offset(i) - end_ * (t * t * t);
            a11 += weight1 * weight1;
            a12 += weight1 * weight2;
            a22 += weight2 * weight2;
            right1 += rest * weight1;
            right2 += rest * weight2;
        }
        const double determinant = a11 * a22 - a12 * a12;
        // Refuses zero, and also tiny, infinite and undefined determinants, by which the division
        // would give useless control points.
        if (!std::isnormal(determinant))
            return false;
        first_ = (right1 * a22 - right2 * a12) / determinant;
        second_ = (right2 * a11 - right1 * a12) / determinant;
        return true;
    }

    /// Moves each parameter to where the way from the curve to its point is square to the curve. False when
    /// one leaves the curve.
    bool reparameterize() {
        // With these vectors the curve is -3at + 3bt² - ct³ and its derivative is -3(a - 2bt +
        // ct²). The polynomial is the product of curve minus point with the bracket; the terms
        // without the point are the same for all points and are worked out once.
        const AcGeVector2d a = -first_;
        const AcGeVector2d b = second_ - first_ * 2;
        const AcGeVector2d c = (second_ - first_) * 3 - end_;
        const Quintic common{0,
                             -3 * a.dotProduct(a),
                             9 * a.dotProduct(b),
                             -4 * a.dotProduct(c) - 6 * b.dotProduct(b),
                             5 * b.dotProduct(c),
                             -c.dotProduct(c)};
        // The first and last parameters stay at 0 and 1, which ties the ends of the curve to the
        // end points.
        for (std::size_t i = 1; i + 1 < points_.size(); ++i) {
            const AcGeVector2d q = -offset(i);
            Quintic polynomial = common;
            polynomial[0] += q.dotProduct(a);
            polynomial[1] -= 2 * q.dotProduct(b);
            polynomial[2] += q.dotProduct(c);
            parameters_[i] = newtonPolynomialRoot(polynomial, parameters_[i]);
            // Written as a negation so that a value that is not a number fails too.
            if (!(parameters_[i] >= 0 && parameters_[i] <= 1))
                return false;
        }
        return true;
    }

    double largestError() const {
        double largest = 0;
        // Squares are compared, and one root at the end gives the distance.
        for (std::size_t i = 0; i < points_.size(); ++i)
            largest = std::max(largest, (evaluate(parameters_[i]) - offset(i)).lengthSqrd());
        return std::sqrt(largest);
    }

    double maxChordAngle() const {
        double smallestCosine = 1;
        for (std::size_t i = 1; i < points_.size(); ++i) {
            const AcGeVector2d chord = evaluate(parameters_[i]) - evaluate(parameters_[i - 1]);
            // A chord of almost no length has no usable direction, so it is left out.
            if (chord.length() > kShortestChord)
                smallestCosine = std::min(smallestCosine,
                                          chord.normal().dotProduct((points_[i] - points_[i - 1]).normal()));
        }
        // The smallest cosine belongs to the largest angle. Rounding may push it just below -1,
        // where `acos` has no result.
        return std::acos(std::max(smallestCosine, -1.0));
    }

    // Borrowed, so the points must outlive the fit. It has to stay declared before `end_`, whose
    // initializer reads it.
    std::span<const AcGePoint2d> points_;
    std::vector<double> parameters_;
    AcGeVector2d first_;
    AcGeVector2d second_;
    const AcGeVector2d end_;
};

} // namespace

std::optional<FittedBezier> FitCubicBezier(std::span<const AcGePoint2d> points, double tolerance) {
    BezierFit fit(points);
    return fit.reaches(tolerance) ? std::optional(fit.curve()) : std::nullopt;
}

} // namespace sheetwright

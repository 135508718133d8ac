// Angle constants and conversions. Angles are in radians and run counter-clockwise.
#pragma once

#include <cmath>

namespace sheetwright {

inline constexpr double kPi = 3.141592653589793238462643383279502884;
inline constexpr double kTwoPi = 2 * kPi;
inline constexpr double kHalfPi = kPi / 2;

constexpr double toRadians(double degrees) {
    return degrees * (kPi / 180);
}
constexpr double toDegrees(double radians) {
    return radians * (180 / kPi);
}

/// The same direction, in [0, 2 pi).
inline double normalizedAngle(double angle) {
    if (angle >= 0 && angle < kTwoPi)
        return angle;
    const double rest = std::fmod(angle, kTwoPi);
    const double positive = rest < 0 ? rest + kTwoPi : rest;
    return positive < kTwoPi ? positive : 0;
}

/// The turn from one direction to another, in (0, 2 pi]: directions that agree but for rounding give a full
/// turn.
inline double sweepBetween(double startAngle, double endAngle) {
    const double sweep = normalizedAngle(endAngle - startAngle);
    return sweep > 1e-12 ? sweep : kTwoPi;
}

/// The parameter of the point that is seen at `angle` from an ellipse's centre, measured from the major axis.
/// The result stays in the angle's quarter turn. `ratio` is the minor radius over the major one.
inline double ellipseParameterAtAngle(double angle, double ratio) {
    if (ratio == 0)
        return angle;
    const double principal = std::atan2(std::sin(angle), std::abs(ratio) * std::cos(angle));
    return angle + std::remainder(principal - angle, kTwoPi);
}

/// The inverse of ellipseParameterAtAngle.
inline double ellipseAngleAtParameter(double parameter, double ratio) {
    return ratio == 0 ? parameter : ellipseParameterAtAngle(parameter, 1 / ratio);
}

} // namespace sheetwright

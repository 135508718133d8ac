// Matchers for points and vectors that agree but for rounding.
#pragma once

#include "runtime/cad/geometry/AcGePoint3d.h"

#include <gmock/gmock.h>

#include <ostream>

namespace sheetwright {

inline void PrintTo(const AcGeVector3d& v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

inline void PrintTo(const AcGePoint3d& point, std::ostream* out) {
    PrintTo(point.asVector(), out);
}

namespace test {

MATCHER_P2(IsCloserThan, distance, expected, "") {
    return (arg - expected).length() <= distance;
}

inline auto IsPoint(double x, double y, double z = 0) {
    return IsCloserThan(1e-9, AcGePoint3d(x, y, z));
}

} // namespace test
} // namespace sheetwright

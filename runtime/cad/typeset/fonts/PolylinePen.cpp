/*
 * Gathers transformed points in stroke_ until the next moveTo hands them to the receiver; a lone
 * point is dropped.
 */
#include "runtime/cad/typeset/fonts/PolylinePen.h"

#include <algorithm>
#include <cmath>

namespace sheetwright::typeset {

void PolylinePen::moveTo(const AcGePoint3d& point) {
    if (stroke_.size() > 1)
        receiver_(stroke_);
    stroke_.assign(1, transform() * point);
}

void PolylinePen::lineTo(const AcGePoint3d& point) {
    stroke_.push_back(transform() * point);
}

void PolylinePen::arc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius,
                      const AcGeVector3d& startVector, double sweep) {
    constexpr double kMostChords = 64;
    // A chord over the angle a strays radius * a² / 8 from its arc, so radius 8 and deviation 0.01
    // need 10 chords per radian. Infinity and NaN fail the comparison below and give 64.
    const double needed = sweep * std::sqrt(std::abs(radius) / (8 * deviation_));
    const int chords =
        static_cast<int>(needed < kMostChords ? std::max(std::ceil(needed), 2.0) : kMostChords);

    moveTo(center + startVector);
    for (int index = 1; index <= chords; ++index)
        lineTo(center + startVector.rotatedBy(sweep * index / chords, normal));
}

} // namespace sheetwright::typeset

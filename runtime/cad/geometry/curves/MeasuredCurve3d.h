// The base of curves whose length has no formula. The first question about length builds a cumulative table,
// so that walking along a curve costs the same for every step however long the curve is.
#pragma once

#include "runtime/cad/geometry/curves/AcGeCurve3d.h"

namespace sheetwright {

class MeasuredCurve3d : public AcGeCurve3d {
public:
    double lengthTo(double param) const final;
    using AcGeCurve3d::paramAtLength;
    double paramAtLength(double lengthFromStart) const final;

protected:
    /// To be called when the shape or its parameters change.
    void forgetLengths() { stations_.clear(); }

private:
    struct Station {
        double param;
        double length;
    };

    const std::vector<Station>& stations() const;
    void addStations(double from, double to, double estimate, int depth) const;
    double integrateSpeed(double from, double to) const;

    mutable std::vector<Station> stations_;
};

} // namespace sheetwright

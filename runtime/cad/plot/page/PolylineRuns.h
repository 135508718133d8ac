// Joins what is left of the segments of a polyline into unbroken runs.
#pragma once

#include "runtime/cad/geometry/AcGeInterval.h"
#include "runtime/cad/plot/page/Surface.h"

#include <functional>

namespace sheetwright::plot {

class PolylineRuns {
public:
    explicit PolylineRuns(std::function<void(Points run)> receive) : receive_(std::move(receive)) {}

    /// The parts that are left are fractions of the way, in rising order.
    void addSegment(const AcGePoint3d& from, const AcGePoint3d& to, std::span<const AcGeInterval> parts) {
        for (const AcGeInterval& part : parts) {
            if (run_.empty() || part.lowerBound() > 0) {
                finish();
                run_.push_back(interpolate(from, to, part.lowerBound()));
            }
            run_.push_back(interpolate(from, to, part.upperBound()));
        }
        if (parts.empty() || parts.back().upperBound() < 1)
            finish();
    }

    void finish() {
        if (!run_.empty())
            receive_(run_);
        run_.clear();
    }

private:
    std::function<void(Points run)> receive_;
    std::vector<AcGePoint3d> run_;
};

} // namespace sheetwright::plot

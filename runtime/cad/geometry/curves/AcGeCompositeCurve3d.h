// Curves one after the other, walked as one. It owns them, and curve i takes the parameters from i to i + 1.
#pragma once

#include "runtime/cad/geometry/curves/ChainCurve3d.h"

#include <span>

namespace sheetwright {

// A default-made composite has no links; evaluating it gives a default point or vector.
class AcGeCompositeCurve3d final : public ChainCurve3d {
public:
    AcGeCompositeCurve3d() = default;
    // Takes over the curves without checking them. No entry may be null, since the methods
    // dereference them, and gaps between neighbouring links are not closed.
    explicit AcGeCompositeCurve3d(std::vector<Ptr> curves) : curves_(std::move(curves)) {}

    // A view of the composite's own list: it must not outlive the composite, and reverseParam
    // reorders what it shows.
    std::span<const Ptr> getCurveList() const { return curves_; }

    AcGe::EntityId type() const override { return AcGe::kCompositeCrv3d; }
    Ptr copy() const override;
    AcGePoint3d evalPoint(double param) const override;
    AcGeVector3d firstDerivative(double param) const override;
    std::optional<AcGePlane> plane() const override;
    AcDbExtents extents() const override;
    Ptr piece(double fromParam, double toParam) const override;
    Ptr transformed(const AcGeMatrix3d& matrix) const override;
    void reverseParam() override;
    void appendSamplePoints(double deviation, std::vector<AcGePoint3d>& points) const override;
    std::vector<double> breakParams() const override;

private:
    std::size_t linkCount() const override { return curves_.size(); }
    double linkLengthTo(const ChainPosition& position) const override;
    double linkFractionAt(std::size_t link, double length) const override;
    // Needs a link index below linkCount().
    double linkParam(const ChainPosition& position) const;

    // In walking order; the index of a link is the whole part of its parameters.
    std::vector<Ptr> curves_;
};

} // namespace sheetwright

// What every bounded curve in space can do. The concrete curves are plain values, cheap enough to make on the
// stack; only operations whose result may be of another kind return a curve on the heap.
#pragma once

#include "runtime/cad/geometry/AcDbExtents.h"
#include "runtime/cad/geometry/AcGeInterval.h"
#include "runtime/cad/geometry/AcGePlane.h"
#include "runtime/cad/geometry/curves/AcGeEntityId.h"

#include <memory>
#include <optional>
#include <vector>

namespace sheetwright {

class AcGeCurve3d {
public:
    using Ptr = std::unique_ptr<AcGeCurve3d>;

    struct Split {
        Ptr before;
        Ptr after;
    };

    virtual ~AcGeCurve3d() = default;

    virtual AcGe::EntityId type() const = 0;
    virtual Ptr copy() const = 0;

    virtual AcGeInterval getInterval() const = 0;
    virtual AcGePoint3d evalPoint(double param) const = 0;
    virtual AcGeVector3d firstDerivative(double param) const = 0;
    virtual AcGePoint3d startPoint() const { return evalPoint(getInterval().lowerBound()); }
    virtual AcGePoint3d endPoint() const { return evalPoint(getInterval().upperBound()); }
    /// The direction of travel at length 1, also where the derivative vanishes.
    AcGeVector3d tangentAt(double param) const;

    /// The distance along the curve from its start, and its inverse. Both go on beyond the ends.
    virtual double lengthTo(double param) const = 0;
    virtual double paramAtLength(double lengthFromStart) const = 0;
    double length() const { return lengthTo(getInterval().upperBound()); }
    double length(double fromParam, double toParam) const { return lengthTo(toParam) - lengthTo(fromParam); }
    double paramAtLength(double datumParam, double length, bool forward = true) const {
        return paramAtLength(lengthTo(datumParam) + (forward ? length : -length));
    }

    /// The parameter of the closest point.
    virtual double paramOf(const AcGePoint3d& point) const;
    AcGePoint3d closestPointTo(const AcGePoint3d& point) const { return evalPoint(paramOf(point)); }
    /// The parameter of the point that looks closest when seen along `direction`, and that point.
    double projParamOf(const AcGePoint3d& point, const AcGeVector3d& direction) const;
    AcGePoint3d projClosestPointTo(const AcGePoint3d& point, const AcGeVector3d& direction) const {
        return evalPoint(projParamOf(point, direction));
    }
    bool isOn(const AcGePoint3d& point, const AcGeTol& tol = AcGeContext::gTol) const;

    virtual bool isClosed() const;
    /// A plane that holds the curve, if there is one.
    virtual std::optional<AcGePlane> plane() const = 0;
    bool isPlanar() const { return plane().has_value(); }
    /// Holds the whole curve, and may hold a little more.
    virtual AcDbExtents extents() const = 0;

    /// The part between two parameters of the interval, the lower one first. It has parameters of its own.
    virtual Ptr piece(double fromParam, double toParam) const = 0;
    /// No pieces for a parameter at an end or outside.
    Split getSplitCurves(double param) const;
    /// The image under an affine transform: an arc may become an ellipse, and either a line when seen
    /// edge-on.
    virtual Ptr transformed(const AcGeMatrix3d& matrix) const = 0;
    Ptr orthoProject(const AcGePlane& plane) const { return transformed(plane.projection()); }
    virtual void reverseParam() = 0;

    /// Points from start to end whose chords stay within `deviation` of the curve.
    std::vector<AcGePoint3d> getSamplePoints(double deviation) const;
    /// The same, less the start point, added to `points`.
    virtual void appendSamplePoints(double deviation, std::vector<AcGePoint3d>& points) const;

    /// Rising parameters, both ends among them, between which the curve is smooth and does not loop. None for
    /// a curve without points.
    virtual std::vector<double> breakParams() const = 0;

protected:
    AcGeCurve3d() = default;
    AcGeCurve3d(const AcGeCurve3d&) = default;
    AcGeCurve3d& operator=(const AcGeCurve3d&) = default;
};

} // namespace sheetwright

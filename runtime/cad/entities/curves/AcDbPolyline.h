// The light polyline: straight and curved segments in one plane, each with a width of its own.
#pragma once

#include "runtime/cad/entities/PlanarEntity.h"
#include "runtime/cad/geometry/curves/AcGeCircArc3d.h"
#include "runtime/cad/geometry/curves/AcGeLineSeg3d.h"

namespace sheetwright {

class AcDb2dPolyline;

/// Segment i leads from vertex i to the next. Points and curves come in the coordinates of the polyline's
/// block.
class AcDbPolyline : public ExtrudedEntity {
    RX_DECLARE_CLASS(AcDbPolyline);

public:
    enum SegType { kLine, kArc, kCoincident, kPoint, kEmpty };

    struct Widths {
        double start = 0;
        double end = 0;
        bool operator==(const Widths&) const = default;
    };

    /// Forgets the vertices and makes room for new ones.
    void reset(std::size_t vertexCount);
    /// The bulge and the widths are those of the segment that starts here.
    void addVertex(const AcGePoint2d& point, double bulge, const Widths& widths);
    void addVertex(const AcGePoint2d& point, double bulge = 0) { addVertex(point, bulge, {}); }
    /// Takes the shape and the properties of a simple or curve-fitted polyline; a splined one is not
    /// applicable.
    Acad::ErrorStatus convertFrom(const AcDb2dPolyline& source);

    std::size_t numVerts() const { return points_.size(); }
    std::size_t numSegments() const { return points_.size() < 2 ? 0 : points_.size() - (isClosed_ ? 0 : 1); }
    bool isClosed() const { return isClosed_; }
    void setClosed(bool closed) { change(isClosed_, closed); }
    /// Whether the linetype runs on across the vertices.
    bool hasPlinegen() const { return hasPlinegen_; }
    void setPlinegen(bool plinegen) { change(hasPlinegen_, plinegen); }
    double elevation() const { return elevation_; }
    void setElevation(double elevation) { change(elevation_, elevation); }

    bool hasBulges() const { return !bulges_.empty(); }
    double getBulgeAt(std::size_t index) const { return index < bulges_.size() ? bulges_[index] : 0; }
    bool hasWidth() const { return !widths_.empty(); }
    Widths getWidthsAt(std::size_t index) const { return index < widths_.size() ? widths_[index] : Widths{}; }
    /// 0 when the width varies.
    double getConstantWidth() const;
    void setConstantWidth(double width);

    /// The last vertex of an open polyline starts no segment and is kPoint; an index beyond it is kEmpty.
    SegType segType(std::size_t index) const;
    /// Indices wrap around, so that index numVerts() is the end of the closing segment.
    AcGePoint3d getPointAt(std::size_t index) const;
    AcGeLineSeg3d getLineSegAt(std::size_t index) const { return {getPointAt(index), getPointAt(index + 1)}; }
    /// For a segment of type kArc. It runs the polyline's way, so a negative bulge negates its normal.
    AcGeCircArc3d getArcSegAt(std::size_t index) const;
    double length() const;

    bool worldDraw(AcGiWorldDraw& draw) const override;
    std::optional<AcDbExtents> geomExtents() const override;
    bool isMeasuredAlone() const override { return true; }

private:
    std::vector<AcGePoint2d> points_;
    // Few polylines have either, so these lists end with their last value that is not zero.
    std::vector<double> bulges_;
    std::vector<Widths> widths_;
    double elevation_ = 0;
    bool isClosed_ = false;
    bool hasPlinegen_ = false;
};

} // namespace sheetwright

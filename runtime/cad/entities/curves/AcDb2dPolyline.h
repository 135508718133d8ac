// The old, heavy polyline in a plane, whose vertices are objects of their own.
#pragma once

#include "runtime/cad/database/AcDbSubentityList.h"
#include "runtime/cad/entities/curves/AcDbPolyline.h"

namespace sheetwright {

namespace AcDb {
// The type records how the vertices came about; the last two are the splines that isSplined()
// looks for.
enum Poly2dType : std::uint8_t { k2dSimplePoly, k2dFitCurvePoly, k2dQuadSplinePoly, k2dCubicSplinePoly };
// Control points only shape a spline and do not lie on the drawn line. The other three kinds are
// points that it passes through.
enum Vertex2dType : std::uint8_t { k2dVertex, k2dSplineCtlVertex, k2dSplineFitVertex, k2dCurveFitVertex };
} // namespace AcDb

// One corner of the polyline, with the shape of the segment that leaves it. It has no elevation or
// normal of its own and needs its polyline to be placed in space.
class AcDb2dVertex : public AcDbEntity {
    RX_DECLARE_CLASS(AcDb2dVertex);

public:
    AcDb2dVertex() = default;
    AcDb2dVertex(const AcGePoint2d& position, double bulge, const AcDbPolyline::Widths& widths,
                 AcDb::Vertex2dType type = AcDb::k2dVertex)
        : type_(type), position_(position), bulge_(bulge), widths_(widths) {}

    AcDb::Vertex2dType vertexType() const { return type_; }
    /// In the polyline's plane; see AcDb2dPolyline::vertexPosition.
    const AcGePoint2d& position() const { return position_; }
    // The tangent of a quarter of the arc's angle: 0 is a straight segment, 1 a half circle, and a
    // negative value runs clockwise.
    double bulge() const { return bulge_; }
    double startWidth() const { return widths_.start; }
    double endWidth() const { return widths_.end; }

private:
    AcDb::Vertex2dType type_ = AcDb::k2dVertex;
    AcGePoint2d position_;
    double bulge_ = 0;
    AcDbPolyline::Widths widths_;
};

// Owns its vertices through a subentity list and holds what they share: plane, elevation and
// closing.
class AcDb2dPolyline : public ExtrudedEntity {
    RX_DECLARE_CLASS(AcDb2dPolyline);

public:
    AcDb2dPolyline() = default;
    AcDb2dPolyline(AcDb::Poly2dType type, double elevation, bool closed, bool plinegen)
        : elevation_(elevation), type_(type), isClosed_(closed), hasPlinegen_(plinegen) {}

    AcDb::Poly2dType polyType() const { return type_; }
    bool isSplined() const { return type_ == AcDb::k2dQuadSplinePoly || type_ == AcDb::k2dCubicSplinePoly; }
    bool isClosed() const { return isClosed_; }

    void appendVertex(std::unique_ptr<AcDb2dVertex> vertex);
    AcDbObjectIterator vertexIterator() const { return AcDbObjectIterator(vertices_); }
    /// In the coordinates of the polyline's block.
    AcGePoint3d vertexPosition(const AcDb2dVertex& vertex) const;
    /// A polyline in no database, through all vertices but a spline's control points.
    AcDbPolyline asLightPolyline() const;

    bool worldDraw(AcGiWorldDraw& draw) const override;
    std::optional<AcDbExtents> geomExtents() const override;
    AcDbSubentityList* subentities() override { return &vertices_; }

private:
    AcDbSubentityList vertices_;
    // Height of all vertices along the normal, used as their z before the turn into block
    // coordinates.
    double elevation_ = 0;
    AcDb::Poly2dType type_ = AcDb::k2dSimplePoly;
    bool isClosed_ = false;
    // Only the polyline's own setting; asLightPolyline() also turns it on for splines.
    bool hasPlinegen_ = false;
};

} // namespace sheetwright

// The primitives out of which every entity is drawn, in its model coordinates. Linetypes, thickness and
// the widths of polylines are the receiver's work. A primitive answers true to stop the drawing.
#pragma once

#include "runtime/cad/geometry/AcDbExtents.h"
#include "runtime/cad/geometry/AcGeMatrix3d.h"
#include "runtime/cad/geometry/AcGePoint3d.h"
#include "runtime/cad/geometry/AcGeVector3d.h"
#include "runtime/cad/rx/AcRxObject.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace sheetwright {

class AcDbPolyline;
class AcGiDrawable;
struct AcGiClipBoundary;
struct AcGiEdgeData;
struct AcGiFaceData;
struct AcGiTextStyle;
struct AcGiVertexData;

enum AcGiArcType { kAcGiArcSimple, kAcGiArcSector, kAcGiArcChord };

class AcGiGeometry : public AcRxObject {
    RX_DECLARE_CLASS(AcGiGeometry);

public:
    using Points = std::span<const AcGePoint3d>;

    virtual AcGeMatrix3d getModelToWorldTransform() const = 0;
    AcGeMatrix3d getWorldToModelTransform() const;

    virtual void pushModelTransform(const AcGeMatrix3d& transform) = 0;
    void pushModelTransform(const AcGeVector3d& translation);
    virtual void popModelTransform() = 0;

    /// False when the boundary is no outline; nothing is pushed then, and nothing is to be popped.
    virtual bool pushClipBoundary(const AcGiClipBoundary& boundary) = 0;
    virtual void popClipBoundary() = 0;

    /// A box in a plane of the model outside which nothing drawn now would show, so that a drawable can spare
    /// itself the work. None when there is no such bound.
    virtual std::optional<AcDbExtents2d> visibleWindow(const AcGeMatrix3d& /*planeToModel*/) const {
        return {};
    }

    virtual bool circle(const AcGePoint3d& center, double radius, const AcGeVector3d& normal) = 0;
    virtual bool circle(const AcGePoint3d& first, const AcGePoint3d& second, const AcGePoint3d& third) = 0;

    /// The sweep is positive, counter-clockwise about the normal.
    virtual bool circularArc(const AcGePoint3d& center, double radius, const AcGeVector3d& normal,
                             const AcGeVector3d& startVector, double sweep,
                             AcGiArcType type = kAcGiArcSimple) = 0;
    virtual bool circularArc(const AcGePoint3d& start, const AcGePoint3d& through, const AcGePoint3d& end,
                             AcGiArcType type = kAcGiArcSimple) = 0;

    /// Thickness is extruded along the normal. Two equal points make a dot.
    virtual bool polyline(Points points, const AcGeVector3d* normal = nullptr) = 0;
    virtual bool polygon(Points points) = 0;

    /// A count of 0 means every segment.
    virtual bool pline(const AcDbPolyline& polyline, std::uint32_t fromIndex = 0,
                       std::uint32_t segmentCount = 0) = 0;

    virtual bool xline(const AcGePoint3d& first, const AcGePoint3d& second) = 0;
    virtual bool ray(const AcGePoint3d& start, const AcGePoint3d& through) = 0;

    /// The points are given row by row.
    virtual bool mesh(std::size_t rows, std::size_t columns, Points points,
                      const AcGiEdgeData* edgeData = nullptr, const AcGiFaceData* faceData = nullptr,
                      const AcGiVertexData* vertexData = nullptr) = 0;

    /// Each face of the list is its number of vertices, negative for a hole, followed by their indices.
    virtual bool shell(Points vertices, std::span<const std::int32_t> faceList,
                       const AcGiEdgeData* edgeData = nullptr, const AcGiFaceData* faceData = nullptr,
                       const AcGiVertexData* vertexData = nullptr) = 0;

    /// The position is the left end of the baseline. In raw text, %% codes stand for themselves.
    virtual bool text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                      std::u16string_view string, bool raw, const AcGiTextStyle& style) = 0;

    /// Raw text in the drawing's standard style.
    virtual bool text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                      double height, double widthFactor, double oblique, std::u16string_view string) = 0;

    /// Draws a part that has properties of its own, such as an entity of a block. The traits are that
    /// part's afterwards.
    virtual bool draw(const AcGiDrawable& drawable) = 0;

    bool line(const AcGePoint3d& from, const AcGePoint3d& to, const AcGeVector3d* normal = nullptr) {
        const AcGePoint3d ends[] = {from, to};
        return polyline(ends, normal);
    }

    /// A line whose ends are in world coordinates, whatever transform has been pushed.
    bool worldLine(const AcGePoint3d& from, const AcGePoint3d& to);

    /// A dot at each point, with the normal of the same index where there is one.
    bool polypoint(Points points, std::span<const AcGeVector3d> normals = {});
};

class AcGiWorldGeometry : public AcGiGeometry {
    RX_DECLARE_CLASS(AcGiWorldGeometry);
};

/// Keeps a model transform pushed until the scope ends.
class [[nodiscard]] ModelTransformScope {
public:
    ModelTransformScope(AcGiGeometry& geometry, const AcGeMatrix3d& transform) : geometry_(geometry) {
        geometry.pushModelTransform(transform);
    }
    ModelTransformScope(const ModelTransformScope&) = delete;
    ModelTransformScope& operator=(const ModelTransformScope&) = delete;
    ~ModelTransformScope() { geometry_.popModelTransform(); }

private:
    AcGiGeometry& geometry_;
};

} // namespace sheetwright

// What most entities share: a plane, given by its normal, and for some a thickness along that normal.
#pragma once

#include "runtime/cad/database/AcDbEntity.h"
#include "runtime/cad/geometry/AcDbExtents.h"
#include "runtime/cad/geometry/AcGeMatrix3d.h"

#include <optional>
#include <span>

namespace sheetwright {

class PlanarEntity : public AcDbEntity {
public:
    const AcGeVector3d& normal() const { return normal_; }
    /// A unit vector.
    void setNormal(const AcGeVector3d& normal) { change(normal_, normal); }
    /// From the coordinates of the entity's plane to those of its block.
    AcGeMatrix3d getEcs() const { return AcGeMatrix3d::planeToWorld(normal_); }

    ResbufChain dxfGroups() const override;

protected:
    explicit PlanarEntity(const AcGeVector3d& normal = AcGeVector3d::kZAxis) : normal_(normal) {}

    /// Scales, then turns within the plane, then moves the origin to `position`.
    AcGeMatrix3d placement(const AcGePoint3d& position, double rotation, const AcGeScale3d& scale) const;

private:
    AcGeVector3d normal_;
};

class ExtrudedEntity : public PlanarEntity {
public:
    double thickness() const { return thickness_; }
    void setThickness(double thickness) { change(thickness_, thickness); }

    ResbufChain dxfGroups() const override;

protected:
    using PlanarEntity::PlanarEntity;

    /// The entity's extents, given those it would have without thickness.
    std::optional<AcDbExtents> extruded(AcDbExtents flat) const;

private:
    double thickness_ = 0;
};

/// The DXF groups of an entity that lies in a plane.
ResbufChain planeGroups(const AcGeVector3d& normal, std::optional<double> thickness = {});

AcDbExtents boxAround(std::span<const AcGePoint3d> points);

inline std::optional<AcDbExtents> ifValid(const AcDbExtents& box) {
    return box.isValid() ? std::optional(box) : std::nullopt;
}

} // namespace sheetwright

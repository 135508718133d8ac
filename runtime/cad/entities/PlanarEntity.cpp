/*
 * Supplies what entities in a plane have in common: their DXF groups, the matrix that places
 * content in the plane, and extents that allow for thickness.
 */
#include "runtime/cad/entities/PlanarEntity.h"

namespace sheetwright {

ResbufChain PlanarEntity::dxfGroups() const {
    return planeGroups(normal_);
}

AcGeMatrix3d PlanarEntity::placement(const AcGePoint3d& position, double rotation,
                                     const AcGeScale3d& scale) const {
    // The normal must have unit length, as it enters both the y and the z axis. The scale is
    // applied to the turned axes, so a negative factor mirrors along the entity's own axis.
    const AcGeVector3d x = normal_.perpVector().rotatedBy(rotation, normal_);
    return AcGeMatrix3d::coordSystem(position, x * scale.sx, normal_.crossProduct(x) * scale.sy,
                                     normal_ * scale.sz);
}

ResbufChain ExtrudedEntity::dxfGroups() const {
    // Replaces the base's groups instead of adding to them, since planeGroups writes the normal as
    // well. A thickness of 0 is written too.
    return planeGroups(normal(), thickness_);
}

std::optional<AcDbExtents> ExtrudedEntity::extruded(AcDbExtents flat) const {
    // A flat box at z = 0 with normal z and thickness 3 reaches from 0 to 3.
    if (thickness_ != 0)
        flat.expandBy(normal() * thickness_);
    return ifValid(flat);
}

ResbufChain planeGroups(const AcGeVector3d& normal, std::optional<double> thickness) {
    ResbufChain groups{{AcDb::kDxfNormal, AcGePoint3d::kOrigin + normal}};
    if (thickness)
        groups.push_back({AcDb::kDxfThickness, *thickness});
    return groups;
}

AcDbExtents boxAround(std::span<const AcGePoint3d> points) {
    AcDbExtents box;
    for (const AcGePoint3d& point : points)
        box.addPoint(point);
    return box;
}

} // namespace sheetwright

/*
 * Builds the shared helpers of the geometry interface on its virtual primitives.
 */
#include "runtime/cad/graphics/AcGiGeometry.h"

namespace sheetwright {

AcGeMatrix3d AcGiGeometry::getWorldToModelTransform() const {
    return getModelToWorldTransform().inverse();
}

void AcGiGeometry::pushModelTransform(const AcGeVector3d& translation) {
    pushModelTransform(AcGeMatrix3d::translation(translation));
}

bool AcGiGeometry::worldLine(const AcGePoint3d& from, const AcGePoint3d& to) {
    // The line goes through the pushed transform again, so its world ends are first taken back
    // through the inverse.
    const AcGeMatrix3d worldToModel = getWorldToModelTransform();
    return line(worldToModel * from, worldToModel * to);
}

bool AcGiGeometry::polypoint(Points points, std::span<const AcGeVector3d> normals) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Points beyond the end of the normals are drawn without one.
        if (line(points[i], points[i], i < normals.size() ? &normals[i] : nullptr))
            return true;
    }
    return false;
}

} // namespace sheetwright

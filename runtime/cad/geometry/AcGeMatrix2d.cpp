/*
 * Builds plane transforms by composing coordinate systems and translations, and inverts them
 * through the determinant.
 */
#include "runtime/cad/geometry/AcGeMatrix2d.h"

namespace sheetwright {

AcGeMatrix2d AcGeMatrix2d::alignCoordSys(const AcGePoint2d& fromOrigin, const AcGeVector2d& fromX,
                                         const AcGeVector2d& fromY, const AcGePoint2d& toOrigin,
                                         const AcGeVector2d& toX, const AcGeVector2d& toY) {
    return coordSystem(toOrigin, toX, toY) * coordSystem(fromOrigin, fromX, fromY).inverse();
}

AcGeMatrix2d AcGeMatrix2d::rotation(double angle, const AcGePoint2d& center) {
    const AcGeVector2d axis = AcGeVector2d::atAngle(angle);
    // The right factor applies first: it brings the center to the origin, and the left one turns
    // and puts it back.
    return coordSystem(center, axis, axis.perpVector()) * translation(-center.asVector());
}

AcGeMatrix2d AcGeMatrix2d::inverse() const {
    const double factor = 1 / det();
    // A zero determinant makes the factor infinite, so callers get the identity and no error.
    if (!std::isfinite(factor))
        return kIdentity;
    const AcGeMatrix2d linear = coordSystem({}, AcGeVector2d{entry[1][1], -entry[1][0]} * factor,
                                            AcGeVector2d{-entry[0][1], entry[0][0]} * factor);
    // Undoes the translation first, then the linear part.
    return linear * translation(-origin().asVector());
}

} // namespace sheetwright

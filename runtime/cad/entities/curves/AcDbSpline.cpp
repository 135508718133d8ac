/*
 * Draws and boxes a spline through curve(), which takes the control points if there are any and
 * otherwise fits a curve through the fit points. Broken data gives a curve that is not valid,
 * which is reported and not drawn, and has no extents.
 */
#include "runtime/cad/entities/curves/AcDbSpline.h"

#include "runtime/cad/entities/PlanarEntity.h"
#include "runtime/cad/graphics/AcGiWorldDraw.h"
#include "runtime/system/Diagnostics.h"

namespace sheetwright {

RX_DEFINE_CLASS(AcDbSpline, AcDbEntity, u"SPLINE");
RX_DEFINE_CLASS(AcDbHelix, AcDbSpline, u"HELIX");

const AcDbSpline::FitData& AcDbSpline::getFitData() const {
    // Static, so that the returned reference stays good when there is no fit data.
    static const FitData none;
    return fit_ ? *fit_ : none;
}

void AcDbSpline::purgeFitData() {
    if (!fit_)
        return;
    willChange();
    // Taken before nurbs_ is replaced and fit_ dropped, as curve() reads both. The closed flag
    // also comes from the fit data, so the reset has to be last.
    const AcGeNurbCurve3d fitted = curve();
    nurbs_ = {fitted.degree(), fit_->closed, false, fitted.controlPoints(), fitted.knots(), fitted.weights()};
    fit_.reset();
}

AcGeNurbCurve3d AcDbSpline::curve() const {
    if (!isNull())
        return {nurbs_.degree, nurbs_.knots, nurbs_.controlPoints, nurbs_.weights, nurbs_.periodic};
    const FitData& fit = getFitData();
    return AcGeNurbCurve3d::throughFitPoints(fit.fitPoints, fit.startTangent, fit.endTangent, fit.closed);
}

bool AcDbSpline::worldDraw(AcGiWorldDraw& draw) const {
    if (const AcGeNurbCurve3d spline = curve(); spline.isValid())
        draw.geometry().polyline(spline.getSamplePoints(draw.deviation()));
    else
        warn("spline with broken data not drawn");
    return true;
}

std::optional<AcDbExtents> AcDbSpline::geomExtents() const {
    const AcGeNurbCurve3d spline = curve();
    return spline.isValid() ? ifValid(spline.extents()) : std::nullopt;
}

} // namespace sheetwright

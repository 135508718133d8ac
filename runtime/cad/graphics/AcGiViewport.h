// The view through which a drawable is being seen.
#pragma once

#include "runtime/cad/geometry/AcGeMatrix3d.h"
#include "runtime/cad/geometry/AcGePoint3d.h"
#include "runtime/cad/geometry/AcGeVector3d.h"
#include "runtime/cad/rx/AcRxObject.h"

#include <optional>

namespace sheetwright {

/// Distances from the target toward the camera, of the planes that clip the view.
struct AcGiDepthClip {
    std::optional<double> front;
    std::optional<double> back;
};

class AcGiViewport : public AcRxObject {
    RX_DECLARE_CLASS(AcGiViewport);

public:
    virtual AcGeMatrix3d getWorldToEyeTransform() const = 0;
    AcGeMatrix3d getEyeToWorldTransform() const { return getWorldToEyeTransform().inverse(); }

    virtual bool isPerspective() const = 0;
    virtual AcGePoint3d doPerspective(const AcGePoint3d& eyePoint) const = 0;
    virtual AcGePoint3d doInversePerspective(const AcGePoint3d& projectedPoint) const = 0;

    virtual AcGePoint3d getCameraLocation() const = 0;
    virtual AcGePoint3d getCameraTarget() const = 0;
    virtual AcGeVector3d getCameraUpVector() const = 0;

    /// From the target toward the camera.
    virtual AcGeVector3d viewDir() const = 0;

    virtual AcGiDepthClip getFrontAndBackClipValues() const = 0;

    /// The viewport's number within its layout.
    virtual int acadWindowId() const = 0;
};

} // namespace sheetwright

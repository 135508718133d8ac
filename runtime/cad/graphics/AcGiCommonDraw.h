// What a drawable is handed in both of its drawing calls.
#pragma once

#include "runtime/cad/graphics/AcGiContext.h"
#include "runtime/cad/graphics/AcGiGeometry.h"
#include "runtime/cad/graphics/AcGiSubEntityTraits.h"

namespace sheetwright {

enum AcGiRegenType { kAcGiStandardDisplay = 2, kAcGiHideOrShadeCommand = 3 };

class AcGiCommonDraw : public AcRxObject {
    RX_DECLARE_CLASS(AcGiCommonDraw);

public:
    virtual AcGiRegenType regenType() const = 0;
    virtual bool regenAbort() const = 0;
    virtual bool isDragging() const = 0;
    virtual int numberOfIsolines() const = 0;

    /// How far, in model units, a polyline may stray from the curve for which it stands.
    virtual double deviation() const = 0;

    virtual AcGiContext& context() const = 0;
    virtual AcGiSubEntityTraits& subEntityTraits() const = 0;
    virtual AcGiGeometry& rawGeometry() const = 0;
};

} // namespace sheetwright

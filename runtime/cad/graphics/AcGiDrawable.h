// Anything that can draw itself through the graphics interface.
#pragma once

#include "runtime/cad/rx/AcRxObject.h"

namespace sheetwright {

class AcGiViewportDraw;
class AcGiWorldDraw;

class AcGiDrawable : public AcRxObject {
    RX_DECLARE_CLASS(AcGiDrawable);

public:
    /// Draws what looks the same from every view. False asks for `viewportDraw` as well.
    virtual bool worldDraw(AcGiWorldDraw& /*draw*/) const { return true; }
    virtual void viewportDraw(AcGiViewportDraw& /*draw*/) const {}
};

} // namespace sheetwright

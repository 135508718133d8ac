// What a drawable is handed to draw whatever depends on the view.
#pragma once

#include "runtime/cad/graphics/AcGiCommonDraw.h"
#include "runtime/cad/graphics/AcGiViewport.h"
#include "runtime/cad/graphics/AcGiViewportGeometry.h"

namespace sheetwright {

class AcGiViewportDraw : public AcGiCommonDraw {
    RX_DECLARE_CLASS(AcGiViewportDraw);

public:
    virtual AcGiViewport& viewport() const = 0;
    virtual AcGiViewportGeometry& geometry() const = 0;

    /// The viewport entity being drawn, or null for a view of the model layout.
    virtual AcDbObjectId viewportObjectId() const = 0;
};

} // namespace sheetwright

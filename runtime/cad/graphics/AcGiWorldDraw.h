// What a drawable is handed to draw whatever looks the same from every view.
#pragma once

#include "runtime/cad/graphics/AcGiCommonDraw.h"

namespace sheetwright {

class AcGiWorldDraw : public AcGiCommonDraw {
    RX_DECLARE_CLASS(AcGiWorldDraw);

public:
    virtual AcGiWorldGeometry& geometry() const = 0;
};

} // namespace sheetwright

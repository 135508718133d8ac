// A visual style, of which only its kind matters to a plot.
#pragma once

#include "runtime/cad/database/AcDbObject.h"

namespace sheetwright {

class AcDbVisualStyle final : public AcDbObject {
    RX_DECLARE_CLASS(AcDbVisualStyle);

public:
    /// DXF group 70. Higher numbers are further shaded styles.
    enum Type : int {
        kFlat = 0,
        kFlatWithEdges = 1,
        kGouraud = 2,
        kGouraudWithEdges = 3,
        k2DWireframe = 4,
        k3DWireframe = 5,
        kHidden = 6,
    };

    Type type() const { return type_; }
    void setType(Type type) { change(type_, type); }

private:
    Type type_ = k2DWireframe;
};

} // namespace sheetwright

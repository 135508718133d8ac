// The primitives of a drawable that depends on the view: those of every geometry, outlines in eye and
// display coordinates, and raster images.
#pragma once

#include "runtime/cad/graphics/AcGiGeometry.h"

namespace sheetwright {

struct AcGiRasterImage;

class AcGiViewportGeometry : public AcGiGeometry {
    RX_DECLARE_CLASS(AcGiViewportGeometry);

public:
    virtual bool polylineEye(Points points) = 0;
    virtual bool polygonEye(Points points) = 0;
    virtual bool polylineDc(Points points) = 0;
    virtual bool polygonDc(Points points) = 0;

    /// True when the image could not be placed.
    virtual bool rasterImageDc(const AcGiRasterImage& image) = 0;
};

} // namespace sheetwright

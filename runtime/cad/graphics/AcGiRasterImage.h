// What the raster primitive is told about an image. Whoever draws it asks the entity for its clip and its
// definition for the pixels.
#pragma once

#include "runtime/cad/geometry/AcGePoint3d.h"
#include "runtime/cad/rx/AcDbObjectId.h"

#include <cstdint>

namespace sheetwright {

enum AcGiImageOrg { kAcGiBitonal = 0, kAcGiRGBA = 3, kAcGiRGB = 8 };

struct AcGiRasterImage {
    AcGePoint3d origin; ///< The lower left corner, in model coordinates.
    AcGeVector3d uAxis; ///< Spans the whole width,
    AcGeVector3d vAxis; ///< and this the whole height.
    AcDbObjectId entityId;
    AcGiImageOrg organisation = kAcGiRGB;
    std::uint32_t pixelWidth = 0;
    std::uint32_t pixelHeight = 0;
};

} // namespace sheetwright

// A raster image as the printer takes it. It is compressed at once, so that only one is ever held in full.
#pragma once

#include "runtime/engines/images/Bitmap.h"

#include <memory>
#include <string>

namespace sheetwright::plot {

struct Picture {
    using Ptr = std::shared_ptr<const Picture>;

    explicit Picture(const images::Bitmap& bitmap);

    /// A bitonal picture has only ink, which the pen colours.
    images::ImageHeader header;
    std::string colors;
    bool isPhotograph = false; ///< whose colours are JPEG data; all else is deflated
    std::string alphas;        ///< empty for a picture that is opaque
};

} // namespace sheetwright::plot

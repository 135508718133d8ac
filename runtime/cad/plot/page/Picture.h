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
    std::string alphas; ///< empty unless the format has them
};

} // namespace sheetwright::plot

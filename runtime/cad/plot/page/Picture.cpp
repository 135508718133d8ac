#include "runtime/cad/plot/page/Picture.h"

#include "runtime/folium/core/Deflate.h"

namespace sheetwright::plot {

Picture::Picture(const images::Bitmap& bitmap) : header(bitmap.header()) {
    const std::string_view pixels(reinterpret_cast<const char*>(bitmap.pixels().data()),
                                  bitmap.pixels().size());
    if (header.format != images::PixelFormat::Rgba) {
        colors = folium::flateEncode(pixels);
        return;
    }
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        colors += pixels.substr(i, 3);
        alphas += pixels[i + 3];
    }
    colors = folium::flateEncode(colors);
    alphas = folium::flateEncode(alphas);
}

} // namespace sheetwright::plot

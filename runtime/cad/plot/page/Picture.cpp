/*
 * Splits a bitmap into deflated opacities and colours that are either deflated or JPEG data,
 * whichever suits them. The colours are always deflated first, because the result decides whether
 * JPEG is tried at all.
 */
#include "runtime/cad/plot/page/Picture.h"

#include "runtime/engines/images/Encoders.h"
#include "runtime/folium/core/Deflate.h"

#include <algorithm>

namespace sheetwright::plot {
namespace {

using images::PixelFormat;

/// Line work deflates far better than this, and would suffer from a lossy encoding.
constexpr std::size_t kLeastDeflation = 5;
constexpr double kJpegTableFactor = 0.15;

std::string asJpeg(std::string_view samples, const images::ImageHeader& header) {
    // Each call takes the next row off the front, so the samples must follow each other without
    // gaps.
    return images::encodeJpeg(header, kJpegTableFactor, [&](images::WritableBytes row) {
        std::ranges::copy(samples.substr(0, row.size()), row.begin());
        samples.remove_prefix(row.size());
    });
}

} // namespace

Picture::Picture(const images::Bitmap& bitmap) : header(bitmap.header()) {
    std::string_view samples(reinterpret_cast<const char*>(bitmap.pixels().data()), bitmap.pixels().size());
    std::string withoutAlphas;
    if (header.format == PixelFormat::Rgba) {
        for (std::size_t i = 0; i < samples.size(); i += 4) {
            withoutAlphas += samples.substr(i, 3);
            alphas += samples[i + 3];
        }
        alphas = folium::flateEncode(alphas);
        // The view now looks into the local string, which has to live until both encodings are
        // done.
        samples = withoutAlphas;
        header.format = PixelFormat::Rgb;
    }
    colors = folium::flateEncode(samples);
    // Of 1,000,000 bytes, 150,000 left by deflation are kept as they are, while 250,000 lead to a
    // try with JPEG.
    if (header.format == PixelFormat::Bitonal || colors.size() * kLeastDeflation < samples.size() ||
        std::max(header.width, header.height) > images::kMaxJpegSide)
        return;
    if (std::string lossy = asJpeg(samples, header); lossy.size() < colors.size()) {
        colors = std::move(lossy);
        isPhotograph = true;
    }
}

} // namespace sheetwright::plot

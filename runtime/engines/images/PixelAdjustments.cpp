/*
 * Turns the three settings into two lookup tables of 256 entries when the adjuster is built, then
 * maps the colour bytes of a buffer in place. Brightness has the first table; contrast and then
 * fade share the second. A white pixel skips a table, and the test is made again before the second
 * one.
 */
#include "runtime/engines/images/PixelAdjustments.h"

#include <algorithm>

namespace sheetwright::images {
namespace {

constexpr int kNeutral = 50;

std::uint8_t clampToByte(double value) {
    return static_cast<std::uint8_t>(std::clamp(value, 0.0, 255.0));
}

std::uint8_t adjustBrightness(std::uint8_t value, int brightness) {
    if (brightness == 0)
        return 0;
    if (brightness == 100 || value == 255)
        return 255;
    // Below 50 a step of the setting takes off 4; above it the whole range adds 127. A value of
    // 100 becomes 0 at 25, and 163 at 75.
    const double change = brightness - kNeutral;
    return clampToByte(value + (change < 0 ? change * 4 : change / kNeutral * 127));
}

std::uint8_t adjustContrast(std::uint8_t value, int contrast) {
    constexpr double kMiddle = 127.5;
    const double change = contrast / double{kNeutral} - 1;
    if (change > 0) {
        const double step = 127 * change * change;
        return clampToByte(value > 127 ? value + step : value - step);
    }
    if (contrast != 0 && (value == 0 || value == 255))
        return value;
    // Pulls toward the middle and stops there. At 25 the step is 31.875, so 200 becomes 168 and
    // 100 becomes 127.
    const double step = kMiddle * change * change;
    return clampToByte(value > kMiddle ? std::max(value - step, kMiddle) : std::min(value + step, kMiddle));
}

std::uint8_t adjustFade(std::uint8_t value, int fade) {
    return fade <= 0 || fade > 100 ? value
                                   : static_cast<std::uint8_t>(value + ((255 - value) * fade + 50) / 100);
}

} // namespace

PixelAdjuster::PixelAdjuster(const PixelAdjustments& adjustments)
    : isNeutral_(adjustments == PixelAdjustments{}) {
    for (std::size_t i = 0; i < brightness_.size(); ++i) {
        const auto value = static_cast<std::uint8_t>(i);
        brightness_[i] = adjustBrightness(value, adjustments.brightness);
        contrastAndFade_[i] = adjustFade(adjustContrast(value, adjustments.contrast), adjustments.fade);
    }
}

void PixelAdjuster::adjust(WritableBytes pixels, PixelFormat format) const {
    // Bitonal pixels are smaller than a byte, so the size below would be 0 and the loop would not
    // advance.
    if (isNeutral_ || format == PixelFormat::Bitonal)
        return;
    const std::size_t pixelSize = static_cast<std::size_t>(format) / 8;
    const std::size_t colors = std::min<std::size_t>(pixelSize, 3);
    const auto mapUnlessWhite = [colors](std::uint8_t* pixel, const std::uint8_t* table) {
        // For gray all three indexes are 0. For RGBA they end before the alpha.
        if ((pixel[0] & pixel[colors / 2] & pixel[colors - 1]) != 255)
            for (std::size_t i = 0; i < colors; ++i)
                pixel[i] = table[pixel[i]];
    };
    for (std::size_t at = 0; at + pixelSize <= pixels.size(); at += pixelSize) {
        mapUnlessWhite(&pixels[at], brightness_.data());
        mapUnlessWhite(&pixels[at], contrastAndFade_.data());
    }
}

} // namespace sheetwright::images

// Brightness, contrast and fade. None of them changes pure white, so the paper around a scan stays paper.
#pragma once

#include "runtime/engines/images/Bitmap.h"

#include <array>
#include <compare>

namespace sheetwright::images {

/// Each from 0 to 100. The defaults change nothing.
struct PixelAdjustments {
    int brightness = 50;
    int contrast = 50;
    int fade = 0;

    auto operator<=>(const PixelAdjustments&) const = default;
};

class PixelAdjuster {
public:
    explicit PixelAdjuster(const PixelAdjustments& adjustments);

    /// Bitonal pixels and alphas stay as they are.
    void adjust(WritableBytes pixels, PixelFormat format) const;

private:
    bool isNeutral_;
    std::array<std::uint8_t, 256> brightness_;
    std::array<std::uint8_t, 256> contrastAndFade_;
};

} // namespace sheetwright::images

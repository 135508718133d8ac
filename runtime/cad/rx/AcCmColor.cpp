#include "runtime/cad/rx/AcCmColor.h"

#include <algorithm>
#include <array>
#include <limits>

namespace sheetwright {
namespace {

constexpr std::size_t kFirstWheelIndex = 10;
constexpr std::size_t kFirstGreyIndex = 250;

/// How much of a primary a hue holds, in quarters. The wheel has 24 hues, and the primary is pure at hue
/// `peak`.
constexpr int quartersOfPrimary(int hue, int peak) {
    const int distance = (hue - peak + 24) % 24;
    return std::clamp(8 - std::min(distance, 24 - distance), 0, 4);
}

/// The tens of an index choose the hue. Its last digit chooses one of five shades, which odd digits make
/// pale.
constexpr std::uint32_t wheelColor(std::size_t index) {
    constexpr std::array kShades{255, 204, 153, 127, 76};
    const int hue = static_cast<int>(index / 10) - 1;
    const int shade = kShades[index % 10 / 2];
    const bool isPale = index % 2 == 1;
    const auto component = [&](int peak) {
        const int quarters = quartersOfPrimary(hue, peak);
        return static_cast<std::uint32_t>(isPale ? shade * (4 + quarters) / 8 : shade * quarters / 4);
    };
    return component(0) << 16 | component(8) << 8 | component(16);
}

constexpr std::array<std::uint32_t, 256> kIndexColors = [] {
    std::array<std::uint32_t, 256> colors{0x000000, 0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF,
                                          0x0000FF, 0xFF00FF, 0xFFFFFF, 0x808080, 0xC0C0C0};
    for (std::size_t index = kFirstWheelIndex; index < kFirstGreyIndex; ++index)
        colors[index] = wheelColor(index);
    std::ranges::copy(std::array{0x333333u, 0x5B5B5Bu, 0x848484u, 0xADADADu, 0xD6D6D6u, 0xFFFFFFu},
                      colors.begin() + kFirstGreyIndex);
    return colors;
}();

} // namespace

std::uint32_t AcCmEntityColor::lookUpRGB(std::uint8_t index) {
    return kIndexColors[index];
}

std::uint8_t AcCmEntityColor::lookUpACI(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    std::size_t nearest = kACIforeground;
    int leastDistance = std::numeric_limits<int>::max();
    for (std::size_t index = 1; index < kIndexColors.size(); ++index) {
        const AcCmEntityColor candidate = fromRGB(kIndexColors[index]);
        const int r = candidate.red() - red, g = candidate.green() - green, b = candidate.blue() - blue;
        if (const int distance = r * r + g * g + b * b; distance < leastDistance) {
            leastDistance = distance;
            nearest = index;
        }
    }
    return static_cast<std::uint8_t>(nearest);
}

std::uint16_t AcCmEntityColor::indirectIndex() const {
    if (isByColor())
        return lookUpACI(red(), green(), blue());
    return isByBlock() ? kACIbyBlock : isNone() ? kACInone : kACIbyLayer;
}

void AcCmEntityColor::setColor(std::uint32_t packed) {
    const auto method = static_cast<ColorMethod>(packed >> 24);
    if (method == kByACI)
        setColorIndex(static_cast<int>(packed & 0xFFFF));
    else if (method == kByColor)
        color_ = packed;
    else
        color_ = pack(method == kByBlock || method == kNone ? method : kByLayer, 0);
}

AcCmEntityColor AcCmEntityColor::onPaper() const {
    constexpr int kLightestGray = 255;
    if (*this == fromIndex(kACIforeground))
        return {0, 0, 0};
    if (*this == fromIndex(kLightestGray))
        return {247, 247, 247};
    return fromRGB(trueColor());
}

} // namespace sheetwright

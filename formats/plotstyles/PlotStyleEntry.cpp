/*
 * Works out the colour, brightness and dashes with which a plot style draws. plottedRgb chooses
 * between the object's colour and the pen's own, then lets tinted thin it by the screen
 * percentage; grayLevel and plotStyleDashes stand alone.
 */
#include "formats/plotstyles/PlotStyleEntry.h"

#include <algorithm>
#include <vector>

namespace sheetwright {
namespace {

constexpr std::uint32_t kOlderObjectColor = 0xFFFFFFFF;

std::uint32_t component(std::uint32_t rgb, int shift) {
    return rgb >> shift & 0xFF;
}

} // namespace

std::uint32_t PlotStyleEntry::plottedRgb(std::uint32_t objectRgb) const {
    // Two values mean that the object's colour stays. The top byte needs no masking, since tinted
    // gathers only the three lower ones.
    const std::uint32_t rgb = color == kObjectColor || color == kOlderObjectColor ? objectRgb : color;
    return tinted(rgb, std::clamp(screen, 0, 100) / 100.0);
}

// Each component's distance from 255 is scaled by the ink, and the added 0.5 turns the cast's
// truncation into rounding: 0xFF0000 at 0.5 keeps red at 255 and raises the others from 0 to 128,
// giving 0xFF8080.
std::uint32_t tinted(std::uint32_t rgb, double ink) {
    std::uint32_t result = 0;
    for (const int shift : {16, 8, 0})
        result |= static_cast<std::uint32_t>(255.0 - (255 - component(rgb, shift)) * ink + 0.5) << shift;
    return result;
}

double grayLevel(std::uint32_t rgb) {
    return (0.299 * component(rgb, 16) + 0.587 * component(rgb, 8) + 0.114 * component(rgb, 0)) / 255.0;
}

std::span<const double> plotStyleDashes(std::int32_t linetype) {
    constexpr double kDot = 0.12;
    // Static, because the returned span points into it.
    static const std::vector<double> kLinetypes[] = {
        {11.16, -7.56},
        {kDot, -7.32},
        {9.72, -4.5, kDot, -4.5},
        {8.4, -25.4},
        {16.92, -16.8},
        {25.2, -8.4},
        {21.12, -63.12},
        {42.12, -42.12},
        {63.24, -21.0},
        {20.28, -13.44},
        {13.56, -4.0, 4.0, -4.0, 4.0, -4.0},
        {23.64, -3.36, 3.36, -3.36},
        {23.64, -3.36, kDot, -3.36, kDot, -3.36},
        {27.0, -3.36, kDot, -3.36},
        {16.8, -3.36, kDot, -3.36, 3.36, -3.36, kDot, -3.36},
        {kDot, -33.72},
        {4.2, -1.08},
        {4.2, -6.36},
        {8.4, -1.08, kDot, -1.08},
        {8.76, -1.12, kDot, -1.12, kDot, -1.12},
        {8.64, -1.08, kDot, -1.08, kDot, -1.08, kDot, -1.08},
        {kDot, -7.02},
        {8.64, -1.08, 2.16, -1.08},
        {8.04, -0.96, 2.04, -0.96, 2.04, -0.96},
        {4.32, -1.08, kDot, -1.08},
        {4.32, -1.2, 4.32, -1.08, kDot, -1.08},
        {4.08, -1.08, kDot, -1.08, kDot, -1.08},
        {4.32, -1.08, kDot, -1.08, kDot, -1.08},
        {4.2, -1.05, kDot, -1.05, kDot, -1.05, kDot, -1.05},
        {4.32, -1.08, kDot, -1.08, kDot, -1.08, kDot, -1.08},
    };
    // Linetypes run from 1 to 30, so kObjectLinetype, 31, gives no dashes, just like a solid line;
    // setsLinetype tells the two apart.
    if (linetype < 1 || linetype > std::ssize(kLinetypes))
        return {};
    return kLinetypes[linetype - 1];
}

} // namespace sheetwright

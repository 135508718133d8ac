// One plot style: the pen with which the objects of one colour, or of one named style, are plotted.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace sheetwright {

enum class PlotStyleEnd { Butt, Square, Round, Diamond, Object };
enum class PlotStyleJoin { Miter, Bevel, Round, Diamond, Object = 5 };

enum class PlotStyleFill {
    Solid = 64,
    Checkerboard,
    Crosshatch,
    Diamonds,
    HorizontalBars,
    SlantLeft,
    SlantRight,
    SquareDots,
    VerticalBars,
    Object
};

/// A field whose key the table leaves out is zero.
struct PlotStyleEntry {
    static constexpr std::int32_t kObjectLinetype = 31;
    static constexpr std::uint32_t kObjectColor = 0xC3FFFFFF;

    std::string name;
    std::string localizedName;
    std::string description;
    std::uint32_t color = 0;
    std::uint32_t modeColor = 0;
    std::int32_t colorPolicy = 0;
    std::int32_t physicalPenNumber = 0;
    std::int32_t virtualPenNumber = 0;

    /// How much ink, in percent.
    std::int32_t screen = 0;
    double linepatternSize = 0;
    std::int32_t linetype = 0;
    bool adaptiveLinetype = false;

    /// 0 keeps the object's; otherwise the place, counted from 1, in the table's list of line weights.
    std::int32_t lineweight = 0;
    PlotStyleFill fillStyle{};
    PlotStyleEnd endStyle{};
    PlotStyleJoin joinStyle{};

    bool isGrayscale() const { return colorPolicy == 2 || colorPolicy == 3; }
    bool setsLinetype() const { return linetype != kObjectLinetype; }
    bool setsLineweight() const { return lineweight != 0; }

    /// The colour, as 0xRRGGBB, in which an object of the given colour is plotted, before it turns grey.
    std::uint32_t plottedRgb(std::uint32_t objectRgb) const;
};

/// 0xRRGGBB moved toward white, so that the given share of its ink, from 0 to 1, is left.
std::uint32_t tinted(std::uint32_t rgb, double ink);

/// The brightness of 0xRRGGBB, from 0 to 1.
double grayLevel(std::uint32_t rgb);

/// The dashes (positive) and gaps (negative) of a plot style's linetype, in points; none for a solid line.
std::span<const double> plotStyleDashes(std::int32_t linetype);

} // namespace sheetwright

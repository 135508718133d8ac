// The graphics state and the text state that every element copies when it is made. Both are plain values.
#pragma once

#include "runtime/folium/api/Handles.h"
#include "runtime/folium/api/Numbers.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace sheetwright::folium {

/// Whether two arrays of numbers are equal, compared in place: states are compared for every element made.
template <std::size_t N>
bool haveEqualValues(const std::array<Fixed, N>& a, const std::array<Fixed, N>& b) {
    return std::memcmp(a.data(), b.data(), sizeof a) == 0;
}

struct Color {
    const ColorSpace* space = nullptr; // none: the colour is not set
    std::array<Fixed, 4> components{}; // 0 to 1; as many count as the space has
    const Pattern* pattern = nullptr;  // counts only in a Pattern colour space

    bool operator==(const Color& other) const {
        return space == other.space && pattern == other.pattern &&
               haveEqualValues(components, other.components);
    }
};

/// The dash array, in page points. A negative phase is reduced by whole periods.
struct LinePattern {
    static constexpr std::uint32_t kCapacity = 11;

    Fixed phase = 0;
    std::uint32_t count = 0; // 0: solid
    std::array<Fixed, kCapacity> values{};

    bool operator==(const LinePattern& other) const {
        return phase == other.phase && count == other.count && haveEqualValues(values, other.values);
    }
};

enum class LineCap : std::uint8_t { Butt, Round, Square };
enum class LineJoin : std::uint8_t { Miter, Round, Bevel };

struct GraphicsState {
    /// Which fields count. One that does not is inherited from wherever the element is painted.
    enum Flags : std::uint32_t {
        kNothing = 0,
        kFillColor = 0x003,
        kStrokeColor = 0x00C,
        kLinePattern = 0x010,
        kLineWidth = 0x020,
        kMiterLimit = 0x040,
        kFlatness = 0x080,
        kLineCap = 0x100,
        kLineJoin = 0x200,
        kExtGState = 0x800,
        kEverything = 0xFFF,
    };

    std::uint32_t flags = kEverything;
    Color fill;
    Color stroke;
    LinePattern linePattern;
    Fixed lineWidth = kFixedOne;
    Fixed miterLimit = 10 * kFixedOne;
    Fixed flatness = kFixedOne;
    LineCap lineCap = LineCap::Butt;
    LineJoin lineJoin = LineJoin::Miter;
    const ExtGState* extGState = nullptr; // none: opaque

    bool operator==(const GraphicsState&) const = default;
};

enum class TextRenderMode : std::uint8_t { Fill = 0, Stroke = 1, FillAndStroke = 2, Invisible = 3 };

struct TextState {
    TextRenderMode renderMode = TextRenderMode::Fill;
    Fixed fontSize = kFixedOne;                // usually 1, with the size in the text matrix
    Fixed horizontalScaling = 100 * kFixedOne; // percent

    bool operator==(const TextState&) const = default;
};

} // namespace sheetwright::folium

// Colours and transparency as drawings store them: given outright, or left to the layer or the block
// reference.
#pragma once

#include <cstdint>

namespace sheetwright {

/// A colour in four bytes: the method in the top one, then an index or red, green and blue.
class AcCmEntityColor {
public:
    enum ColorMethod : std::uint8_t {
        kByLayer = 0xC0,
        kByBlock = 0xC1,
        kByColor = 0xC2,
        kByACI = 0xC3,
        kNone = 0xC8
    };
    enum ColorIndex : std::uint16_t {
        kACIbyBlock = 0,
        kACIforeground = 7,
        kACIbyLayer = 256,
        kACInone = 257
    };

    /// True-colour black.
    constexpr AcCmEntityColor() = default;
    constexpr explicit AcCmEntityColor(ColorMethod method) : color_(pack(method, 0)) {}
    constexpr AcCmEntityColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
        setRGB(red, green, blue);
    }

    static constexpr AcCmEntityColor fromIndex(int index) {
        AcCmEntityColor color;
        color.setColorIndex(index);
        return color;
    }

    /// From 0xRRGGBB.
    static constexpr AcCmEntityColor fromRGB(std::uint32_t rgb) {
        AcCmEntityColor color;
        color.color_ = pack(kByColor, rgb);
        return color;
    }

    /// The colour of an index as 0xRRGGBB. Index 7 is white, as on a dark screen.
    static std::uint32_t lookUpRGB(std::uint8_t index);

    /// The index from 1 to 255 whose colour is nearest.
    static std::uint8_t lookUpACI(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

    constexpr ColorMethod colorMethod() const { return static_cast<ColorMethod>(color_ >> 24); }
    constexpr bool isByLayer() const { return colorMethod() == kByLayer; }
    constexpr bool isByBlock() const { return colorMethod() == kByBlock; }
    constexpr bool isByColor() const { return colorMethod() == kByColor; }
    constexpr bool isByACI() const { return colorMethod() == kByACI; }
    constexpr bool isNone() const { return colorMethod() == kNone; }

    /// 0 for ByBlock, 256 for ByLayer, and the nearest index for a true colour.
    std::uint16_t colorIndex() const {
        return isByACI() ? static_cast<std::uint16_t>(color_ & 0xFF) : indirectIndex();
    }

    /// 0 gives ByBlock and 257 no colour; 256 and whatever is out of range give ByLayer.
    constexpr void setColorIndex(int index) {
        if (index > kACIbyBlock && index < kACIbyLayer)
            color_ = pack(kByACI, static_cast<std::uint32_t>(index));
        else
            color_ = pack(index == kACIbyBlock ? kByBlock : index == kACInone ? kNone : kByLayer, 0);
    }

    /// 0xRRGGBB of a true colour or an index; black for the rest.
    std::uint32_t trueColor() const {
        return isByACI() ? lookUpRGB(static_cast<std::uint8_t>(color_)) : color_ & kValueMask;
    }
    std::uint8_t red() const { return static_cast<std::uint8_t>(trueColor() >> 16); }
    std::uint8_t green() const { return static_cast<std::uint8_t>(trueColor() >> 8); }
    std::uint8_t blue() const { return static_cast<std::uint8_t>(trueColor()); }

    /// As a true colour. Two indices are white on the screen, and would not show on paper.
    AcCmEntityColor onPaper() const;

    constexpr void setRGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
        color_ = pack(kByColor, std::uint32_t{red} << 16 | std::uint32_t{green} << 8 | blue);
    }

    /// All four bytes, as some DXF groups store them. An unknown method is read as ByLayer.
    constexpr std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t packed);
    static AcCmEntityColor fromPacked(std::uint32_t packed) {
        AcCmEntityColor color;
        color.setColor(packed);
        return color;
    }

    friend constexpr bool operator==(AcCmEntityColor, AcCmEntityColor) = default;

private:
    static constexpr std::uint32_t kValueMask = 0xFFFFFF;

    static constexpr std::uint32_t pack(ColorMethod method, std::uint32_t value) {
        return std::uint32_t{method} << 24 | (value & kValueMask);
    }
    std::uint16_t indirectIndex() const;

    std::uint32_t color_ = pack(kByColor, 0);
};

/// The colour of a layer or an entity. It differs from AcCmEntityColor only in being ByLayer to begin with.
class AcCmColor : public AcCmEntityColor {
public:
    constexpr AcCmColor() : AcCmEntityColor(kByLayer) {}
    constexpr AcCmColor(AcCmEntityColor color) : AcCmEntityColor(color) {}

    constexpr AcCmEntityColor entityColor() const { return *this; }
};

class AcCmTransparency {
public:
    enum Method : std::uint8_t { kByLayer = 0, kByBlock = 1, kByAlpha = 2 };
    static constexpr std::uint8_t kOpaque = 255;

    constexpr AcCmTransparency() = default;

    static constexpr AcCmTransparency byBlock() { return {kByBlock, kOpaque}; }
    static constexpr AcCmTransparency fromAlpha(std::uint8_t alpha) { return {kByAlpha, alpha}; }

    /// From DXF group 440: the method in the top byte, the alpha in the lowest.
    static constexpr AcCmTransparency fromPacked(std::uint32_t packed) {
        const auto method = static_cast<Method>(packed >> 24);
        return {method, method == kByAlpha ? static_cast<std::uint8_t>(packed) : kOpaque};
    }

    constexpr Method method() const { return method_; }
    constexpr bool isByLayer() const { return method_ == kByLayer; }
    constexpr bool isByBlock() const { return method_ == kByBlock; }
    constexpr bool isByAlpha() const { return method_ == kByAlpha; }

    /// From 0, clear, to 255, opaque; opaque unless the method is kByAlpha.
    constexpr std::uint8_t alpha() const { return alpha_; }

    friend constexpr bool operator==(AcCmTransparency, AcCmTransparency) = default;

private:
    constexpr AcCmTransparency(Method method, std::uint8_t alpha) : method_(method), alpha_(alpha) {}

    Method method_ = kByLayer;
    std::uint8_t alpha_ = kOpaque;
};

} // namespace sheetwright

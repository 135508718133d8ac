// A compiled shape font (.shx) in memory: its kind, its measures and the byte code of each shape.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sheetwright {

enum class ShxFontKind {
    kNone,
    kUnifont,         ///< indexed by UTF-16 code units
    kBigFont,         ///< indexed by the codes of a double-byte code page
    kExtendedBigFont, ///< a big font that builds characters from scaled parts
    kShapes,          ///< symbols, or a font indexed by the codes of a single-byte code page
};

/// The bytes from a shape's first command to the end of its font. Empty when there is no such shape.
using ShxShape = std::span<const std::uint8_t>;

/// What shape 0 says about the font, in font units.
struct ShxFontHeader {
    std::uint8_t above = 1; ///< the height of the capitals, never 0
    std::uint8_t below = 1; ///< the depth of the descenders
    std::uint8_t modes = 1;
    std::uint8_t width = 1; ///< the width of a character in an extended big font, never 0
};

class FontCacheEntry {
public:
    /// False for a file that is unreadable, no shape font, cut short or damaged; `problem` then says why.
    bool load(std::u16string_view path);
    bool loadBytes(std::string bytes);
    /// Why the font could not be loaded, as in "font "a.shx" cannot be read: it is cut short".
    const std::string& problem() const { return problem_; }

    ShxFontKind kind() const { return kind_; }
    const ShxFontHeader& header() const { return header_; }

    /// Code 0 holds the header and is never a shape.
    ShxShape findShape(std::uint16_t code) const {
        if (code == 0 || code >= shapeOffsets_.size() || shapeOffsets_[code] == 0)
            return {};
        return bytes().subspan(shapeOffsets_[code]);
    }

    /// The code of a symbol in a file of shapes; case does not matter.
    std::optional<std::uint16_t> codeOfShape(std::u16string_view name) const;

    /// Whether the character is the first of a pair in this big font.
    bool inEscapeRange(std::uint16_t character) const;

private:
    class Parser;

    struct EscapeRange {
        std::uint16_t first;
        std::uint16_t last;
    };

    struct ShapeName {
        std::u16string name;
        std::uint16_t code;
    };

    ShxShape bytes() const { return {reinterpret_cast<const std::uint8_t*>(file_.data()), file_.size()}; }

    ShxFontKind kind_ = ShxFontKind::kNone;
    std::string file_;
    std::vector<std::uint32_t> shapeOffsets_; ///< by code; 0 where there is no shape
    ShxFontHeader header_;
    std::vector<EscapeRange> escapeRanges_;
    std::vector<ShapeName> shapeNames_;
    std::string problem_;
};

} // namespace sheetwright

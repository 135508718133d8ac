// Small compiled shape fonts for tests, and a pen that writes down what it is told.
#pragma once

#include "formats/shx/FontCacheEntry.h"
#include "formats/shx/GlyphDraw.h"

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace sheetwright::test {

using ShapeCode = std::vector<int>;
using Shapes = std::map<int, ShapeCode>;

// Low byte first, so 0x82A0 becomes A0 82. Bits above the sixteenth are lost.
inline std::string word(std::size_t value) {
    return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

/// With a name, and with the 0 that ends it.
inline std::string definitionOf(const ShapeCode& code) {
    // The zeros are added as characters, since a literal would stop at them. Three bytes of code
    // give a definition of 4 + 1 + 3 + 1 = 9 bytes, and that whole length is what the files record
    // as its size.
    return std::string("NAME") + '\0' + std::string(code.begin(), code.end()) + '\0';
}

// All codes and sizes come first, then the definitions in the same order. No offsets are written,
// so a reader can only find a definition by adding up the sizes before it.
inline std::string shapesFile(const Shapes& shapes) {
    std::string index = "Test shapes 1.0\r\n\x1A" + word(0) + word(0) + word(shapes.size());
    std::string definitions;
    for (const auto& [code, commands] : shapes) {
        index += word(code) + word(definitionOf(commands).size());
        definitions += definitionOf(commands);
    }
    return index + definitions;
}

// There is no index here: each definition directly follows its own code and size.
inline std::string unifontFile(const Shapes& shapes) {
    std::string file = "Test unifont 1.0\r\n\x1A" + word(shapes.size());
    for (const auto& [code, commands] : shapes)
        file += word(code) + word(definitionOf(commands).size()) + definitionOf(commands);
    return file;
}

/// Its lead bytes are 0x81 to 0xFE.
inline std::string bigFontFile(const Shapes& shapes) {
    std::string index =
        "Test bigfont 1.0\r\n\x1A" + word(8) + word(shapes.size()) + word(1) + word(0x81) + word(0xFE);
    // Offsets count from the start of the file, so this must be computed before the loop lengthens
    // the index. With three shapes it is 29 + 8 * 3 = 53. Only the low word of an offset is
    // filled, which limits the file to 64 KB.
    const std::size_t start = index.size() + 8 * shapes.size();
    std::string definitions;
    for (const auto& [code, commands] : shapes) {
        index +=
            word(code) + word(definitionOf(commands).size()) + word(start + definitions.size()) + word(0);
        definitions += definitionOf(commands);
    }
    return index + definitions;
}

inline FontCacheEntry fontFrom(std::string file) {
    FontCacheEntry font;
    // The result is dropped on purpose: tests of damaged files want the font whether it loaded or
    // not.
    font.loadBytes(std::move(file));
    return font;
}

/// Writes a line as "0,0>3,4" and an arc as "(centre start sweep)", in the pen's transform.
class RecordingPen final : public GlyphDraw {
public:
    void moveTo(const AcGePoint3d& point) override { position_ = point; }
    void lineTo(const AcGePoint3d& point) override {
        // The position is kept untransformed, because shown applies the transform to both ends.
        note(shown(position_) + ">" + shown(point));
        position_ = point;
    }
    void arc(const AcGePoint3d& center, const AcGeVector3d&, double, const AcGeVector3d& start,
             double sweep) override {
        // The start is a vector from the centre, hence the sum. The normal is not written, so arcs
        // that differ only in turning clockwise read the same.
        note("(" + shown(center) + " " + shown(center + start) + " " +
             std::to_string(std::lround(sweep * 180 / M_PI)) + ")");
    }

    std::string shown(const AcGePoint3d& point) const {
        const AcGePoint3d placed = transform() * point;
        std::ostringstream text;
        // Adding 0.0 turns a rounded -0 into 0, which would otherwise be printed as "-0".
        text << std::round(placed.x * 100) / 100 + 0.0 << ',' << std::round(placed.y * 100) / 100 + 0.0;
        return text.str();
    }

    std::string strokes;

private:
    void note(const std::string& stroke) { strokes += (strokes.empty() ? "" : " ") + stroke; }

    AcGePoint3d position_;
};

} // namespace sheetwright::test

/*
 * Compiles stroke glyphs into the bytes of a shape font: a signature, the number of definitions,
 * the font's description under code 0, then a definition per glyph. ShapeWriter turns a glyph into
 * pen commands, tracking the pen in whole font units so that rounding errors do not add up along a
 * stroke.
 */
#include "formats/shx/ShapeInterpreter.h"
#include "runtime/cad/typeset/tools/StrokeGlyphs.h"

#include <algorithm>
#include <cmath>

namespace sheetwright::strokefont {

namespace {

using namespace std::string_literals;
using shx::ShapeCommand;

/// Font units in one of Hershey's, so that arcs and scaled letters stay smooth.
constexpr int kFineness = 4;

/// Hershey centres a glyph in its cell, while drawings expect text to start right at its position.
constexpr double kShiftLeft = 2;

// Operands are signed bytes.
constexpr int kLongestStep = 127;

// Low byte first; the value has to fit in 16 bits.
void appendWord(std::string& bytes, std::size_t word) {
    bytes += {static_cast<char>(word & 0xFF), static_cast<char>(word >> 8)};
}

void appendDefinition(std::string& bytes, char16_t code, const std::string& definition) {
    appendWord(bytes, code);
    appendWord(bytes, definition.size());
    bytes += definition;
}

int fontUnits(double length) {
    return static_cast<int>(std::lround(length * kFineness));
}

class ShapeWriter {
public:
    std::string write(const StrokeGlyph& glyph) && {
        command(ShapeCommand::PenUp);
        // In vertical text a character hangs from the middle of its top, and so does the next one.
        const int halfAdvance = fontUnits(glyph.advance / 2);
        // Leads from the middle of the top to the glyph's origin. These steps are left out of x_
        // and y_, because horizontal text skips them. They are not split, so both parts must fit
        // in a signed byte: an advance of 20 gives x = 8 - 40 = -32.
        stepIfVertical(fontUnits(kShiftLeft) - halfAdvance, -fontUnits(kCapitalHeight));
        for (const Stroke& stroke : glyph.strokes) {
            // Moves with the pen up. The stroke's first point then yields no step when the whole
            // stroke is drawn.
            travel({stroke.front()});
            command(ShapeCommand::PenDown);
            travel(stroke);
            command(ShapeCommand::PenUp);
        }
        travel({{glyph.advance + kShiftLeft, 0}});
        stepIfVertical(halfAdvance - fontUnits(glyph.advance + kShiftLeft), -fontUnits(kDescent));
        command(ShapeCommand::End);
        return std::move(bytes_);
    }

private:
    void command(ShapeCommand code) { bytes_ += static_cast<char>(code); }
    void operands(int x, int y) { bytes_ += {static_cast<char>(x), static_cast<char>(y)}; }

    void stepIfVertical(int x, int y) {
        command(ShapeCommand::VerticalOnly);
        command(ShapeCommand::Displacement);
        operands(x, y);
    }

    // A pair of zeros ends the list, so stepTo must not write one for a point already reached.
    void travel(const Stroke& points) {
        command(ShapeCommand::Displacements);
        for (const AcGePoint2d& point : points)
            stepTo(fontUnits(point.x - kShiftLeft), fontUnits(point.y));
        operands(0, 0);
    }

    void stepTo(int x, int y) {
        const int longest = std::max(std::abs(x - x_), std::abs(y - y_));
        // Dividing what remains by the steps left spreads the remainder and lands exactly on the
        // target: a distance of 300 takes three steps of 100.
        for (int steps = (longest + kLongestStep - 1) / kLongestStep; steps > 0; --steps) {
            const int dx = (x - x_) / steps;
            const int dy = (y - y_) / steps;
            operands(dx, dy);
            x_ += dx;
            y_ += dy;
        }
    }

    std::string bytes_;
    int x_ = 0;
    int y_ = 0;
};

std::string fontDescription() {
    // The s suffix keeps the zero that ends the text.
    constexpr char kBothOrientations = 2;
    return "Strokes by Dr. A. V. Hershey, U. S. National Bureau of Standards, in the format of James Hurt\0"s +
           std::string{kCapitalHeight * kFineness, kDescent * kFineness, kBothOrientations, 0, 0, 0};
}

} // namespace

std::string compileFont(const StrokeGlyphs& glyphs) {
    std::string bytes = "Sheetwright unifont 1.0\r\n\x1A";
    // One more than the glyphs, for the description.
    appendWord(bytes, glyphs.size() + 1);
    appendDefinition(bytes, 0, fontDescription());
    for (const auto& [character, glyph] : glyphs)
        appendDefinition(bytes, character, '\0' + ShapeWriter().write(glyph)); // without a name
    return bytes;
}

} // namespace sheetwright::strokefont

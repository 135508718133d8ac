/*
 * Executes the byte code of a shape and turns it into pen moves, lines and arcs. run() fetches
 * commands, execute() reads their operands, and strokes go through displace() or arc(), which move
 * the drawer's position and the pen together. Subshapes re-enter run() on the same interpreter, so
 * work budget, depth and stretch cover the whole tree of calls, while position, height and
 * position stack live in the drawer and outlast it. Operands are read before skipping_ is tested,
 * since those left unread would run as commands.
 */
#include "formats/shx/ShapeInterpreter.h"

#include "formats/shx/GlyphDraw.h"
#include "formats/shx/ShxByteReader.h"
#include "formats/shx/ShxTextDrawer.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/Limits.h"
#include "runtime/system/ScopeExit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace sheetwright::shx {

namespace {

constexpr double kDegree = std::numbers::pi / 180;
constexpr int kOctantDegrees = 45;

/// The x of each vector direction. Its y is the x of the direction a quarter turn earlier.
constexpr std::array<double, 16> kDirectionX{1, 1, 1, 0.5, 0, -0.5, -1, -1, -1, -1, -1, -0.5, 0, 0.5, 1, 1};

// Unpacks the octant byte of both arc commands. 0x12 starts at octant 1 and runs counterclockwise
// over 2 octants, from 45 to 135 degrees; 0x92 starts there too but runs clockwise. A count of 0
// stands for all 8, a full circle.
struct Octants {
    explicit Octants(std::uint8_t byte)
        : direction(byte > 0x80 ? -1 : 1), first(byte >> 4 & 7), count(byte & 15 ? byte & 15 : 8) {}

    int direction; ///< 1 is counterclockwise
    int first;
    int count;
};

/// A fractional arc's offsets are in 256ths of an octant, and count to the nearest degree.
int offsetInDegrees(std::uint8_t offset) {
    // Adding half of 256 before the shift rounds: 56 gives 2648 >> 8 = 10 degrees.
    return (offset * kOctantDegrees + 128) >> 8;
}

void warnOfEndlessShape() {
    warnOnce("a shape font has a shape that never ends; it is cut short");
}

} // namespace

ShapeInterpreter::ShapeInterpreter(ShxTextDrawer& drawer, GlyphDraw& pen, bool vertical)
    : drawer_(drawer), pen_(pen), vertical_(vertical), workLeft_(limits::kMaxStepsPerShape) {}

void ShapeInterpreter::run(ShxShape shape) {
    if (shape.empty())
        return;
    // A subshape starts with the pen down too, and its caller goes on with the pen as the subshape
    // left it.
    penDown_ = true;
    ShxByteReader code(shape);
    for (std::uint8_t command = code.byte(); command != 0 && spendWork(); command = code.byte()) {
        execute(command, code);
        // Set after the command has run, so that it covers just the next one, which clears it
        // again unless it is another VerticalOnly.
        skipping_ = static_cast<ShapeCommand>(command) == ShapeCommand::VerticalOnly && !vertical_;
    }
    skipping_ = false;
}

// Counts commands and displacement pairs against one budget for all nested shapes. Once that is
// used up, further calls return false too, so the loops at every level end.
bool ShapeInterpreter::spendWork() {
    if (--workLeft_ == 0)
        warnOfEndlessShape();
    return workLeft_ > 0;
}

void ShapeInterpreter::execute(std::uint8_t command, ShxByteReader& code) {
    switch (static_cast<ShapeCommand>(command)) {
    case ShapeCommand::End:
    case ShapeCommand::VerticalOnly:
        return;
    case ShapeCommand::PenDown:
    case ShapeCommand::PenUp:
        if (!skipping_)
            penDown_ = static_cast<ShapeCommand>(command) == ShapeCommand::PenDown;
        return;
    case ShapeCommand::Divide:
        return rescale(1.0 / std::max<int>(code.byte(), 1));
    case ShapeCommand::Multiply:
        return rescale(code.byte());
    case ShapeCommand::Push:
        return push();
    case ShapeCommand::Pop:
        return pop();
    case ShapeCommand::Subshape:
        return readSubshape(code);
    case ShapeCommand::Displacement:
        // Braces are evaluated from left to right, so the x byte is read before the y byte.
        return displace({double(code.signedByte()), double(code.signedByte())});
    case ShapeCommand::Displacements:
        return readDisplacements(code, false);
    case ShapeCommand::OctantArc:
        return readOctantArc(code);
    case ShapeCommand::FractionalArc:
        return readFractionalArc(code);
    case ShapeCommand::BulgeArc: {
        const Offset chord{double(code.signedByte()), double(code.signedByte())};
        return bulgeArc(chord, code.signedByte());
    }
    case ShapeCommand::BulgeArcs:
        return readDisplacements(code, true);
    }
    // The high four bits are the length, the low four the direction: 0x21 has length 2 and
    // direction 1, so x is 2 * 1 and y is 2 * kDirectionX[13], which gives (2, 1).
    const int length = command >> 4;
    const int direction = command & 15;
    displace({length * kDirectionX[direction], length * kDirectionX[(direction + 12) % 16]});
}

// Works on the drawer's height, so the change also holds for subshapes and after the shape has
// ended. A result at or over the limit is ignored.
void ShapeInterpreter::rescale(double factor) {
    const double height = drawer_.height() * factor;
    if (!skipping_ && std::abs(height) < limits::kMaxShapeHeight)
        drawer_.setHeight(height);
}

void ShapeInterpreter::push() {
    if (skipping_)
        return;
    auto& stack = drawer_.positionStack_;
    // A full stack drops its oldest position, so that the latest pushes still match the pops to
    // come.
    if (stack.size() == limits::kMaxShapePositions)
        stack.erase(stack.begin());
    stack.push_back(drawer_.position);
}

void ShapeInterpreter::pop() {
    auto& stack = drawer_.positionStack_;
    if (skipping_ || stack.empty())
        return;
    drawer_.position = stack.back();
    stack.pop_back();
    pen_.moveTo(drawer_.position);
}

void ShapeInterpreter::readSubshape(ShxByteReader& code) {
    const FontCacheEntry* font = drawer_.currentFont();
    const ShxFontKind kind = font ? font->kind() : ShxFontKind::kNone;
    // The operand has two bytes in a Unifont and one otherwise. In an extended big font a zero
    // byte announces the longer, boxed form.
    const std::uint16_t subshape = kind == ShxFontKind::kUnifont ? code.operandWord() : code.byte();
    if (kind == ShxFontKind::kExtendedBigFont && subshape == 0)
        readBoxedSubshape(code);
    else if (!skipping_)
        call(subshape);
}

void ShapeInterpreter::readBoxedSubshape(ShxByteReader& code) {
    const std::uint16_t subshape = code.operandWord();
    const Offset origin{double(code.signedByte()), double(code.signedByte())};
    const Offset size{double(code.signedByte()), double(code.signedByte())};
    if (skipping_)
        return;

    const AcGePoint3d before = drawer_.position;
    // The origin is measured in the enclosing box, so it is applied before the stretch changes.
    moveBy(origin);
    pen_.moveTo(drawer_.position);
    const ShxFontHeader& header = drawer_.currentFont()->header();
    // Nested boxes multiply: with a header width of 8, a size.x of 4 halves the x stretch already
    // in force.
    const ScopedValue fitted(stretch_,
                             {stretch_.x * size.x / header.width, stretch_.y * size.y / header.above});
    call(subshape);
    // A boxed part gives no advance; the next command starts from where the part was called.
    drawer_.position = before;
    pen_.moveTo(before);
}

void ShapeInterpreter::call(std::uint16_t subshape) {
    // Limits the recursion of a shape that calls itself, directly or through others.
    if (depth_ == limits::kMaxSubshapeDepth)
        return warnOfEndlessShape();
    const ScopedValue deeper(depth_, depth_ + 1);
    // The look-up below may switch fonts. The flag is given its own value only to have it put back
    // afterwards, so that the caller's next strokes use the scale of its own font.
    const ScopedValue callingFont(drawer_.usingBigFont_, drawer_.usingBigFont_);
    run(drawer_.usingBigFont_ ? drawer_.findGlyphBigFirst(subshape) : drawer_.findGlyphNormalFirst(subshape));
}

void ShapeInterpreter::readDisplacements(ShxByteReader& code, bool withBulges) {
    while (spendWork()) {
        const Offset chord{double(code.signedByte()), double(code.signedByte())};
        // The closing pair of zeros has no bulge byte after it, so it is tested for before the
        // bulge is read. Data that runs out reads as zeros and ends the list too.
        if (chord.x == 0 && chord.y == 0)
            return;
        bulgeArc(chord, withBulges ? code.signedByte() : 0);
    }
}

void ShapeInterpreter::readOctantArc(ShxByteReader& code) {
    const int radius = code.byte();
    const Octants octants(code.byte());
    arc(radius, octants.first * kOctantDegrees * kDegree,
        octants.direction * octants.count * kOctantDegrees * kDegree);
}

void ShapeInterpreter::readFractionalArc(ShxByteReader& code) {
    const int startOffset = offsetInDegrees(code.byte());
    const int endOffset = offsetInDegrees(code.byte());
    const int radius = code.operandWord();
    const Octants octants(code.byte());

    // The end offset counts from the start of the last octant, and 0 means the whole of it. With
    // first 1, count 2 and offsets of 10 and 5 degrees, the sweep is 90 - 10 - 40 = 40, from 55 to
    // 95 degrees.
    int sweep = octants.count * kOctantDegrees - startOffset;
    if (endOffset != 0)
        sweep -= kOctantDegrees - endOffset;
    // Happens when an arc ends before its start within one octant: count 1 with offsets 10 and 5
    // gives -5, which becomes 355.
    if (sweep < 0)
        sweep += 360;
    const int start = octants.first * kOctantDegrees + octants.direction * startOffset;
    arc(radius, start * kDegree, octants.direction * sweep * kDegree);
}

void ShapeInterpreter::bulgeArc(Offset chord, int bulge) {
    // A bulge of 0 would make the sine below 0 and the radius a division by it.
    if (bulge == 0 || (chord.x == 0 && chord.y == 0))
        return displace(chord);

    constexpr double kSemicircleBulge = 127;
    // A bulge of 127 gives 4 * atan(1), half a turn, and a radius of half the chord. The arc
    // leaves its start turned from the chord by half the sweep, and the spoke to the start is at a
    // right angle to that tangent.
    const double sweep = 4 * std::atan(bulge / kSemicircleBulge);
    const double radius = std::hypot(chord.x, chord.y) / std::abs(2 * std::sin(sweep / 2));
    const double startTangent = std::atan2(chord.y, chord.x) - sweep / 2;
    arc(radius, startTangent - std::copysign(std::numbers::pi / 2, sweep), sweep);
}

void ShapeInterpreter::arc(double radius, double startAngle, double signedSweep) {
    if (skipping_)
        return;
    const auto spoke = [&](double fraction) {
        const double angle = startAngle + fraction * signedSweep;
        return Offset{radius * std::cos(angle), radius * std::sin(angle)};
    };
    const auto chord = [&](double from, double to) {
        return Offset{spoke(to).x - spoke(from).x, spoke(to).y - spoke(from).y};
    };

    // A part that is squeezed into a box has ellipses, which the pen does not know.
    if (stretch_.x != 1 || stretch_.y != 1) {
        // A double, so that index / kChords is a fraction and not an integer division.
        constexpr double kChords = 16;
        for (int index = 0; index < kChords; ++index)
            displace(chord(index / kChords, (index + 1) / kChords));
        return;
    }

    const double scale = drawer_.scale();
    if (penDown_ && radius * scale != 0) {
        const auto scaled = [&](Offset offset) {
            return AcGeVector3d(offset.x * scale, offset.y * scale, 0);
        };
        // The position lies on the arc, so the centre is one spoke back from it. The sweep is
        // passed without its sign, so a clockwise arc is handed over from its far end.
        pen_.arc(drawer_.position - scaled(spoke(0)), AcGeVector3d::kZAxis, radius * scale,
                 scaled(spoke(signedSweep < 0 ? 1 : 0)), std::abs(signedSweep));
    }
    // With the pen up or a radius of 0 nothing is drawn, but the position still advances.
    moveBy(chord(0, 1));
    pen_.moveTo(drawer_.position);
}

void ShapeInterpreter::displace(Offset offset) {
    if (skipping_)
        return;
    moveBy(offset);
    if (penDown_)
        pen_.lineTo(drawer_.position);
    else
        pen_.moveTo(drawer_.position);
}

void ShapeInterpreter::moveBy(Offset offset) {
    const double scale = drawer_.scale();
    drawer_.position.x += offset.x * scale * stretch_.x;
    drawer_.position.y += offset.y * scale * stretch_.y;
}

} // namespace sheetwright::shx

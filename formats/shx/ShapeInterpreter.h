// Runs the byte code of one shape, with the shapes that it calls, and hands the strokes to a pen.
#pragma once

#include "formats/shx/FontCacheEntry.h"

#include <cstdint>

namespace sheetwright {
class GlyphDraw;
class ShxTextDrawer;
} // namespace sheetwright

namespace sheetwright::shx {

class ShxByteReader;

/// A byte of 15 or more is no command but a vector: a length and one of sixteen directions.
enum class ShapeCommand : std::uint8_t {
    End,
    PenDown,
    PenUp,
    Divide,
    Multiply,
    Push,
    Pop,
    Subshape,
    Displacement,
    Displacements,
    OctantArc,
    FractionalArc,
    BulgeArc,
    BulgeArcs,
    VerticalOnly,
};

class ShapeInterpreter {
public:
    ShapeInterpreter(ShxTextDrawer& drawer, GlyphDraw& pen, bool vertical);

    void run(ShxShape shape);

private:
    /// In font units.
    struct Offset {
        double x = 0;
        double y = 0;
    };

    /// A command that is being skipped reads its operands like any other, and then has no effect.
    void execute(std::uint8_t command, ShxByteReader& code);
    bool spendWork();

    void rescale(double factor);
    void push();
    void pop();
    void readSubshape(ShxByteReader& code);
    void readBoxedSubshape(ShxByteReader& code);
    void call(std::uint16_t subshape);

    void readDisplacements(ShxByteReader& code, bool withBulges);
    void readOctantArc(ShxByteReader& code);
    void readFractionalArc(ShxByteReader& code);
    void bulgeArc(Offset chord, int bulge);
    void arc(double radius, double startAngle, double signedSweep);
    void displace(Offset offset);
    void moveBy(Offset offset);

    ShxTextDrawer& drawer_;
    GlyphDraw& pen_;
    const bool vertical_;
    bool penDown_ = true;
    bool skipping_ = false;
    Offset stretch_{1, 1}; ///< of a part that an extended big font fits into a box
    int depth_ = 0;
    int workLeft_;
};

} // namespace sheetwright::shx

/*
 * Draws a text character by character and keeps the scales of the two fonts in step with the
 * height. For each step DrawShxText looks up a shape, lets the pen repeat a character it knows by
 * its key, or else runs the shape and reports its end. The look-up sets the current font, on which
 * both key and scale depend, so the shape must be drawn before the next look-up. Height and
 * position stack pass from shape to shape in the drawer.
 */
#include "formats/shx/ShxTextDrawer.h"

#include "formats/shx/GlyphDraw.h"
#include "formats/shx/ShapeInterpreter.h"
#include "runtime/system/ScopeExit.h"

#include <array>
#include <bit>

namespace sheetwright {

namespace {

constexpr std::array kTextLines{kUnderline, kOverline, kStrikeThrough};

// As shares of the depth of the descenders: how low an underline runs, and how early every line begins.
constexpr double kUnderlineDepth = 0.6;
constexpr double kLineLead = 0.4;

/// Keeps track of where the lines under, over and through a text began.
class TextLines {
public:
    // Lines already on when the text begins, left on by an earlier one, start at the text's own
    // start.
    TextLines(ShxTextDrawer& drawer, GlyphDraw& pen) : drawer_(drawer), pen_(pen) {
        starts_.fill(drawer.position.x);
    }

    void toggle(TextLine line) {
        if (drawer_.lineFlags & line)
            drawer_.drawLine(line, startOf(line), pen_);
        else
            startOf(line) = drawer_.position.x;
        drawer_.lineFlags ^= line;
    }

    // The flags stay set, so a line that is still open goes on in the next text of the same
    // drawer.
    void finish() {
        for (const TextLine line : kTextLines) {
            if (drawer_.lineFlags & line)
                drawer_.drawLine(line, startOf(line), pen_);
        }
    }

private:
    // Each flag's bit number is its index, so the lines must be the three lowest bits.
    double& startOf(TextLine line) { return starts_[std::countr_zero(std::uint32_t{line})]; }

    ShxTextDrawer& drawer_;
    GlyphDraw& pen_;
    std::array<double, kTextLines.size()> starts_;
};

} // namespace

ShxTextDrawer::ShxTextDrawer(const FontCacheEntry* normalFont, const FontCacheEntry* bigFont) {
    setFonts(normalFont, bigFont);
}

void ShxTextDrawer::setFonts(const FontCacheEntry* normalFont, const FontCacheEntry* bigFont) {
    normalFont_ = normalFont;
    bigFont_ = bigFont;
    // The remembered codes belong to the old fonts. The new count lets holders of a SearchState
    // see that theirs is out of date.
    searchedCharacters_.clear();
    ++fontsSet_;
    setHeight(height_);
}

// A font whose capitals are 6 units high gets a scale of 0.5 for a height of 3. The scale of a
// font that is null stays as it was.
void ShxTextDrawer::setHeight(double height) {
    height_ = height;
    if (normalFont_)
        normalScale_ = height / normalFont_->header().above;
    if (bigFont_)
        bigScale_ = height / bigFont_->header().above;
}

void ShxTextDrawer::drawShape(ShxShape shape, GlyphDraw& pen, bool vertical) {
    // A new interpreter for each shape gives each a full work budget and an unstretched start.
    shx::ShapeInterpreter(*this, pen, vertical).run(shape);
}

std::optional<CharacterKey> ShxTextDrawer::keyOf(ShxShape shape, bool vertical) const {
    // Tracking and a stack of positions make a shape's strokes depend on what came before it.
    if (shape.empty() || !drawsShapesAlike(vertical))
        return std::nullopt;
    // Both fonts belong to the key because a shape can call subshapes from either.
    return CharacterKey{.shape = shape.data(),
                        .normalFont = normalFont_,
                        .bigFont = bigFont_,
                        .height = height_,
                        .inBigFont = usingBigFont_,
                        .vertical = vertical};
}

void ShxTextDrawer::drawLine(TextLine line, double startX, GlyphDraw& pen) const {
    if (!normalFont_)
        return;
    const double above = normalFont_->header().above * normalScale_;
    const double below = normalFont_->header().below * normalScale_;
    // Heights count from y = 0, not from the position. With above 6, below 2 and scale 1, the
    // underline runs at -1.2, the overline at 8 and the strike-through at 3.
    const double y = line == kUnderline  ? -kUnderlineDepth * below
                     : line == kOverline ? above + below
                                         : above / 2;

    const AcGePoint3d start(startX - kLineLead * below, y, 0);
    const AcGePoint3d end(position.x, y, 0);
    if (start.isEqualTo(end))
        return;
    pen.moveTo(start);
    pen.lineTo(end);
    pen.moveTo(position);
}

void DrawShxText(ShxTextDrawer& drawer, std::u16string_view text, GlyphDraw& pen, bool vertical, bool raw) {
    pen.moveTo(drawer.position);
    const AcGeMatrix3d callersTransform = pen.transform();
    const ScopeExit restoreTransform([&] { pen.setTransform(callersTransform); });
    if (drawer.widthFactor != 1) {
        AcGeMatrix3d stretch;
        stretch(0, 0) = drawer.widthFactor;
        // Multiplied on the right, the stretch acts on the text's own x before the caller's
        // transform. The drawer's position stays unstretched.
        pen.setTransform(callersTransform * stretch);
    }

    TextLines lines(drawer, pen);
    drawer.spreadAfterLast = 0;
    while (!text.empty()) {
        const ShxTextDrawer::Step step = drawer.nextStep(text, raw);
        if (step.toggledLine != 0 && !vertical)
            lines.toggle(static_cast<TextLine>(step.toggledLine));
        const AcGePoint3d origin = drawer.position;
        const std::optional<CharacterKey> key = drawer.keyOf(step.shape, vertical);
        // A repeated character skips the tracking below, which has nothing to add: keys are given
        // only when tracking is 1 or the text is vertical.
        if (key && pen.redrawCharacter(*key, drawer.position)) {
            text.remove_prefix(step.length);
            continue;
        }
        drawer.drawShape(step.shape, pen, vertical);
        if (drawer.tracking != 1 && !vertical) {
            // An advance of 10 with tracking 1.2 adds 2.
            drawer.spreadAfterLast = (drawer.position.x - origin.x) * (drawer.tracking - 1);
            drawer.position.x += drawer.spreadAfterLast;
            pen.moveTo(drawer.position);
        }
        // The key is passed on only if the shape left height and stack alone, since repeating the
        // strokes would not repeat such changes.
        pen.endCharacter(origin, drawer.position, key && drawer.leftAsItWas(*key) ? &*key : nullptr);
        text.remove_prefix(step.length);
    }
    if (!vertical)
        lines.finish();

    // Lifting the pen tells one that gathers strokes that the last of them is complete.
    pen.moveTo(drawer.position);
}

} // namespace sheetwright

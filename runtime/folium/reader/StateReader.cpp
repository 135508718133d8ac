/*
 * Keeps the graphics state in force while a content stream is read. read() offers the current
 * instruction to four groups in turn, and the first that knows the operator changes `current` and
 * ends the search. Whole copies of the state go on and off saved_ with "q" and "Q". Spacing,
 * leading and rise are just noted here as plain numbers; TextReader applies them when it places
 * text.
 */
#include "runtime/folium/reader/StateReader.h"

#include "runtime/folium/core/Matrices.h"
#include "runtime/folium/reader/Instructions.h"
#include "runtime/folium/reader/ReadResources.h"
#include "runtime/system/Limits.h"

namespace sheetwright::folium {

bool StateReader::readGeneral() {
    switch (opcode(in_.operatorName())) {
    case opcode("q"):
        // Checked before the push, so saved_ holds at most kMaxContentNesting states.
        if (saved_.size() >= limits::kMaxContentNesting)
            in_.reject("too many saved states");
        saved_.push_back(current);
        break;
    case opcode("Q"):
        if (saved_.empty())
            in_.reject("no saved state");
        current = std::move(saved_.back());
        saved_.pop_back();
        break;
    case opcode("cm"):
        // The new matrix acts before the old one: after a scale by 2, a move by 10 shifts what
        // follows by 20.
        current.transform = matrixConcat(current.transform, in_.matrix());
        break;
    case opcode("gs"):
        current.graphics.extGState = resources_.parameters(in_.name(0), current.graphics.extGState);
        break;
    case opcode("i"):
        current.graphics.flatness = in_.fixed(0);
        break;
    default:
        return false;
    }
    return true;
}

bool StateReader::readColor() {
    // The operators for strokes are those for fills, in capitals.
    const bool isForStrokes = in_.operatorName().front() < 'a';
    // Capitals come before 'a' in ASCII, so "RG" picks the stroke. For other operators the choice
    // has no effect, as the default case leaves the colour alone.
    Color& color = isForStrokes ? current.graphics.stroke : current.graphics.fill;

    switch (opcode(in_.operatorName())) {
    case opcode("g"):
    case opcode("G"):
        color = colorIn(&deviceSpace(ColorSpace::Kind::Gray));
        break;
    case opcode("rg"):
    case opcode("RG"):
        color = colorIn(&deviceSpace(ColorSpace::Kind::Rgb));
        break;
    case opcode("k"):
    case opcode("K"):
        color = colorIn(&deviceSpace(ColorSpace::Kind::Cmyk));
        break;
    case opcode("cs"):
    case opcode("CS"):
        color = {resources_.colorSpace(in_.name(0))};
        // Choosing a space also resets the colour, and CMYK starts at black, 0 0 0 1, not at all
        // zeros.
        if (color.space->kind == ColorSpace::Kind::Cmyk)
            color.components.back() = kFixedOne;
        break;
    case opcode("sc"):
    case opcode("SC"):
    case opcode("scn"):
    case opcode("SCN"):
        color = colorIn(color.space);
        break;
    default:
        return false;
    }
    return true;
}

Color StateReader::colorIn(const ColorSpace* space) {
    Color color{space};
    const auto componentCount = static_cast<std::size_t>(space->componentCount);
    if (space->kind == ColorSpace::Kind::Pattern) {
        // The name comes last: in "0.2 0.4 0.6 /P1 scn" it is operand 3, after components 0 to 2.
        // Without operands the index wraps to a huge number, which name() rejects as missing.
        color.pattern = resources_.pattern(in_.name(in_.operandCount() - 1));
        if (!color.pattern->uncolored)
            return color;
    }
    for (std::size_t i = 0; i < componentCount; ++i)
        color.components[i] = in_.fixed(i);
    return color;
}

// The enumerators must be numbered as the operands are. The test comes before the cast drops a
// fraction, so with a last value of 2, 1.5 becomes 1, but 2.5 and -0.5 are rejected.
template <class Enumeration>
Enumeration StateReader::choiceUpTo(Enumeration last) const {
    const double choice = in_.number(0);
    if (choice < 0 || choice > static_cast<int>(last))
        in_.reject("an unknown mode");
    return static_cast<Enumeration>(static_cast<int>(choice));
}

bool StateReader::readLineStyle() {
    GraphicsState& graphics = current.graphics;
    switch (opcode(in_.operatorName())) {
    case opcode("w"):
        graphics.lineWidth = in_.fixed(0);
        break;
    case opcode("J"):
        graphics.lineCap = choiceUpTo(LineCap::Square);
        break;
    case opcode("j"):
        graphics.lineJoin = choiceUpTo(LineJoin::Bevel);
        break;
    case opcode("M"):
        graphics.miterLimit = in_.fixed(0);
        break;
    case opcode("d"):
        graphics.linePattern = dashes();
        break;
    default:
        return false;
    }
    return true;
}

LinePattern StateReader::dashes() const {
    const std::string_view array = in_.operand(0).source;
    if (!array.starts_with('['))
        in_.reject("dashes that are not an array");

    // Between its brackets, the array reads like the operands of an instruction.
    Instructions lengths(array.substr(1, array.size() - 2));
    // No operator follows the lengths, so the result of next() is of no use and the operand count
    // is read instead.
    lengths.next();
    if (lengths.operandCount() > LinePattern::kCapacity)
        in_.reject("too many dashes");

    LinePattern pattern{.phase = in_.fixed(1)};
    for (; pattern.count < lengths.operandCount(); ++pattern.count)
        pattern.values[pattern.count] = lengths.fixed(pattern.count);
    return pattern;
}

bool StateReader::readTextStyle() {
    switch (opcode(in_.operatorName())) {
    case opcode("Tf"):
        current.font = resources_.font(in_.name(0));
        current.text.fontSize = in_.fixed(1);
        break;
    case opcode("Tz"):
        current.text.horizontalScaling = in_.fixed(0);
        break;
    case opcode("Tr"):
        // The modes past Invisible, which also add text to the clip, are rejected.
        current.text.renderMode = choiceUpTo(TextRenderMode::Invisible);
        break;
    case opcode("Tc"):
        current.characterSpacing = in_.number(0);
        break;
    case opcode("Tw"):
        current.wordSpacing = in_.number(0);
        break;
    case opcode("TL"):
        current.leading = in_.number(0);
        break;
    case opcode("Ts"):
        current.rise = in_.number(0);
        break;
    default:
        return false;
    }
    return true;
}

// Elements share their clips, so the one in force is left as it is.
void StateReader::clipTo(ElementBase& path) {
    // With A and B in force, C gives a new list A, B, C. States on saved_ keep the old list, so
    // "Q" brings the wider clip back.
    const Ref<ClipPaths> narrowed = makeRef<ClipPaths>();
    if (current.clip)
        narrowed->paths = current.clip->paths;
    if (narrowed->paths.size() >= limits::kMaxContentNesting)
        in_.reject("too many clips");
    narrowed->paths.emplace_back(&path);
    current.clip = narrowed.get();
}

} // namespace sheetwright::folium

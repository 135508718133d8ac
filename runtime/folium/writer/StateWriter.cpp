/*
 * Brings the graphics state of a content stream to what the next painting needs, leaving out
 * operators whose effect is already in force. The state that the stream has reached is mirrored in
 * known_, and a wanted value is compared with it, noted and then written. Colours and dashes are
 * first brought to a normal form, so that different spellings of one look count as equal. Saving
 * and restoring move the mirror together with the stream's own stack, so they must pair.
 */
#include "runtime/folium/writer/StateWriter.h"

#include "runtime/folium/content/ContentFont.h"
#include "runtime/folium/content/StoredState.h"
#include "runtime/folium/writer/OperatorBuffer.h"
#include "runtime/folium/writer/ResourceNames.h"

#include <algorithm>

namespace sheetwright::folium {

// The operators of either filling or stroking, which lets setColor serve both. Callers list them
// in this order.
struct StateWriter::ColorOperators {
    std::string_view gray, rgb, cmyk, space, color;
};

namespace {

using Kind = ColorSpace::Kind;

// Notes the value as known. True when it was not.
template <class T>
bool changes(std::optional<T>& known, const T& value) {
    // An empty optional equals no value, so the first value counts as a change even if it is zero.
    if (known == value)
        return false;
    known = value;
    return true;
}

// The colour with all cleared that does not count, so that equal looks compare equal.
Color effectiveColor(const Color& color) {
    Color effective{color.space};
    if (color.space->kind == Kind::Pattern) {
        const ColorSpace* base = color.space->base;
        // A pattern space without a pattern falls back to its base colour, or to device gray if it
        // has no base.
        if (!color.pattern)
            return base ? effectiveColor({base, color.components}) : Color{&deviceGray()};
        effective.pattern = color.pattern;
        if (!color.pattern->uncolored)
            return effective;
    }
    // Components past the space's count stay cleared, so leftovers from another space cannot make
    // two equal grays differ.
    std::copy_n(color.components.begin(), color.space->componentCount, effective.components.begin());
    return effective;
}

// PDF wants dashes that are not negative and not all zero, and a phase that is not negative.
LinePattern effectivePattern(const LinePattern& pattern, Fixed phase) {
    LinePattern effective{.count = pattern.count};
    // Summed in 64 bits, as several long dashes together may exceed a Fixed.
    std::int64_t period = 0;
    for (std::uint32_t i = 0; i < pattern.count; ++i)
        period += effective.values[i] = std::max(pattern.values[i], 0);
    if (period == 0)
        return {};
    // An odd number of dashes comes round again only after ink and gaps have changed places.
    if (pattern.count % 2 != 0)
        period *= 2;
    // The remainder keeps the sign of the phase, hence the added period. A single dash of 3 has a
    // period of 6, so phase -2 becomes 4 and phase 8 becomes 2.
    const std::int64_t reduced = (phase % period + period) % period;
    effective.phase = static_cast<Fixed>(std::min<std::int64_t>(reduced, 32767 * kFixedOne));
    return effective;
}

} // namespace

StateWriter::StateWriter(ObjectDoc& doc, OperatorBuffer& out, ResourceNames& resources, StartingState start)
    : doc_(doc), out_(out), resources_(resources) {
    // Only values sure to be in force may be noted here, since a wrong note would suppress an
    // operator that is needed. For an inherited state nothing is noted, for a page all the
    // defaults below, and otherwise just the two colours.
    const GraphicsState initial = defaultGState();
    if (start != StartingState::Inherited) {
        known_.fill = initial.fill;
        known_.stroke = initial.stroke;
    }
    if (start == StartingState::Page) {
        known_.linePattern = initial.linePattern;
        known_.lineWidth = initial.lineWidth;
        known_.miterLimit = initial.miterLimit;
        known_.lineCap = initial.lineCap;
        known_.lineJoin = initial.lineJoin;
        known_.horizontalScaling = TextState().horizontalScaling;
        known_.renderMode = TextState().renderMode;
    }
}

void StateWriter::prepare(const StoredState& stored, bool filling, bool stroking) {
    const GraphicsState& state = stored.withoutPhase();
    // A state without parameters gets the default set, so that a "gs" undoes what an earlier one
    // has changed.
    const bool hasParameters = (state.flags & GraphicsState::kExtGState) && state.extGState;
    const ExtGState parameters = hasParameters ? *state.extGState : ExtGState();
    if (parameters != known_.parameters) {
        known_.parameters = parameters;
        resources_.name(ResourceKind::ExtGState, doc_.paintResources().dictionaryOf(parameters)).op("gs");
    }
    if ((state.flags & GraphicsState::kFlatness) && changes(known_.flatness, state.flatness))
        out_.fixed(state.flatness).op("i");
    // The colour waits until something is filled. Until then known_ is not touched either, so the
    // change is not lost.
    if (filling && (state.flags & GraphicsState::kFillColor))
        setColor(known_.fill, state.fill, {"g", "rg", "k", "cs", "scn"});
    if (stroking)
        prepareStroke(state, stored.dashPhase());
}

void StateWriter::prepareStroke(const GraphicsState& state, Fixed dashPhase) {
    if (state.flags & GraphicsState::kStrokeColor)
        setColor(known_.stroke, state.stroke, {"G", "RG", "K", "CS", "SCN"});
    // The width is noted as given and clamped only in the text: -1 followed by 0 writes "0 w"
    // twice, which is harmless.
    if ((state.flags & GraphicsState::kLineWidth) && changes(known_.lineWidth, state.lineWidth))
        out_.component(std::max(state.lineWidth, 0)).op("w");
    // The enumerator's value is itself the operand, so renumbering the enum would change the
    // output.
    if ((state.flags & GraphicsState::kLineCap) && changes(known_.lineCap, state.lineCap))
        out_.integer(static_cast<int>(state.lineCap)).op("J");
    if ((state.flags & GraphicsState::kLineJoin) && changes(known_.lineJoin, state.lineJoin))
        out_.integer(static_cast<int>(state.lineJoin)).op("j");
    // The join is tested before the limit is noted. A limit held back under another join thus
    // stays unknown and is written once a miter join needs it.
    if ((state.flags & GraphicsState::kMiterLimit) && state.lineJoin == LineJoin::Miter &&
        changes(known_.miterLimit, state.miterLimit))
        out_.fixed(std::max(state.miterLimit, kFixedOne)).op("M");
    if (state.flags & GraphicsState::kLinePattern)
        setLinePattern(state.linePattern, dashPhase);
}

void StateWriter::setColor(std::optional<Color>& known, const Color& wanted,
                           const ColorOperators& operators) {
    // Spares the normal form when the colour is plainly the same; the comparison below catches
    // those that differ only in parts that do not count.
    if (!wanted.space || known == wanted)
        return;
    const Color color = effectiveColor(wanted);
    if (!changes(known, color))
        return;

    const ColorSpace& space = *color.space;
    // A coloured pattern brings its own colours, so only its name is written. An uncoloured one
    // takes the components first and then the name.
    const bool usesComponents = !color.pattern || color.pattern->uncolored;
    if (!usesComponents || (color.pattern && !space.base))
        out_.raw("/Pattern ").op(operators.space);
    else if (space.kind == Kind::Pattern || space.kind == Kind::Other)
        resources_.name(ResourceKind::ColorSpace, space.description).op(operators.space);

    // Device colours need no space operator before this: a red fill is just "1 0 0 rg".
    for (int i = 0; usesComponents && i < space.componentCount; ++i)
        out_.component(color.components[static_cast<std::size_t>(i)]);
    if (color.pattern)
        resources_.name(ResourceKind::Pattern, color.pattern->node);
    out_.op(space.kind == Kind::Gray   ? operators.gray
            : space.kind == Kind::Rgb  ? operators.rgb
            : space.kind == Kind::Cmyk ? operators.cmyk
                                       : operators.color);
}

void StateWriter::setLinePattern(const LinePattern& wanted, Fixed phase) {
    // A solid line has no use for a phase, so a new phase alone writes nothing.
    if (wanted.count == 0 && known_.linePattern && known_.linePattern->count == 0)
        return;
    const LinePattern pattern = effectivePattern(wanted, phase);
    if (!changes(known_.linePattern, pattern))
        return;
    // Dashes of 3 and 2 at phase 1 come out as "[3 2 ] 1 d".
    out_.raw("[");
    for (std::uint32_t i = 0; i < pattern.count; ++i)
        out_.fixed(pattern.values[i]);
    out_.raw("] ").component(pattern.phase).op("d");
}

void StateWriter::prepareText(ContentFont& font, const TextState& state) {
    // The exchange notes the new font and yields the old. In the condition below, the size must be
    // tested first: with otherFont in front, a change of font would skip noting its size.
    const bool otherFont = std::exchange(known_.font, &font) != &font;
    if (changes(known_.fontSize, state.fontSize) || otherFont)
        resources_.name(ResourceKind::Font, nodeOf(font.dictionary(doc_))).fixed(state.fontSize).op("Tf");
    if (changes(known_.horizontalScaling, state.horizontalScaling))
        out_.component(state.horizontalScaling).op("Tz");
    if (changes(known_.renderMode, state.renderMode))
        out_.integer(static_cast<int>(state.renderMode)).op("Tr");
}

void StateWriter::save() {
    // The mirror is copied, not cleared, because "q" leaves the values in force.
    saved_.push_back(known_);
    out_.op("q");
}

void StateWriter::restore() {
    // "Q" brings back the values of the matching "q", so the notes from then hold again. Without
    // an open save, back() would be undefined.
    known_ = saved_.back();
    saved_.pop_back();
    out_.op("Q");
}

} // namespace sheetwright::folium

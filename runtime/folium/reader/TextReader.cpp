/*
 * Turns the text operators into runs, each with its full matrix. lineStart_ is where the current
 * line began and pen_ where the next glyph goes: new lines are measured from the first, and
 * showing text moves the second. Both are in text space until addRun joins them with the page's
 * transform. The runs gather in text_ until take() empties it.
 */
#include "runtime/folium/reader/TextReader.h"

#include "runtime/folium/core/Matrices.h"
#include "runtime/folium/reader/Instructions.h"
#include "runtime/folium/reader/ReadFont.h"
#include "runtime/folium/reader/StateReader.h"

namespace sheetwright::folium {

bool TextReader::read() {
    switch (opcode(in_.operatorName())) {
    case opcode("BT"):
        pen_ = lineStart_ = {};
        break;
    case opcode("Tm"):
        pen_ = lineStart_ = in_.matrix();
        break;
    case opcode("TD"):
        // "0 -14 TD" sets the leading to 14 and moves down by 14, so a later "T*" moves as far
        // again.
        state_.leading = -in_.number(1);
        [[fallthrough]];
    case opcode("Td"):
        startLine(in_.number(0), in_.number(1));
        break;
    case opcode("T*"):
        startLine(0, -state_.leading);
        break;
    case opcode("\""):
        state_.wordSpacing = in_.number(0);
        state_.characterSpacing = in_.number(1);
        [[fallthrough]];
    case opcode("'"):
        startLine(0, -state_.leading);
        [[fallthrough]];
    case opcode("Tj"):
        // The string is the last operand in each case: the third for the double quote, the first
        // for the others.
        show(in_.object(in_.operandCount() - 1).getStringValue());
        break;
    case opcode("TJ"):
        showAdjusted();
        break;
    default:
        return false;
    }
    return true;
}

void TextReader::startLine(double x, double y) {
    pen_ = lineStart_ = matrixConcat(lineStart_, Matrix::translation(x, y));
}

// The distance is before the horizontal scaling.
void TextReader::advance(double distance) {
    pen_ = matrixConcat(pen_, Matrix::translation(distance * horizontalScale(state_.text), 0));
}

// A run has no spacing of its own, so spaced text becomes a run for each character.
void TextReader::show(std::string_view codes) {
    if (!state_.font)
        in_.reject("text without a font");
    if (state_.characterSpacing == 0 && state_.wordSpacing == 0)
        return addRun(codes);

    const std::size_t length = state_.font->codeLength();
    for (; codes.size() >= length; codes.remove_prefix(length)) {
        const std::string_view code = codes.substr(0, length);
        addRun(code);
        // Word spacing goes with the one-byte code 32; a two-byte code does not equal " ".
        advance(state_.characterSpacing + (code == " " ? state_.wordSpacing : 0));
    }
}

void TextReader::showAdjusted() {
    for (Node item : in_.object(0).getArrayAsVector()) {
        // These numbers are subtracted, so a positive one moves the pen back.
        if (item.isNumber())
            advance(-item.getNumericValue() / kGlyphUnits * fixedToFloat(state_.text.fontSize));
        else
            show(item.getStringValue());
    }
}

void TextReader::addRun(std::string_view codes) {
    if (!text_)
        text_ = makeRef<TextElement>();
    // The rise shifts the run but not pen_, so it does not add up from run to run.
    const Matrix raised = matrixConcat(pen_, Matrix::translation(0, state_.rise));
    const TextRun& run = text_->addRun(codes, *state_.font, state_.graphics, state_.text,
                                       matrixConcat(state_.transform, raised));
    pen_ = matrixConcat(pen_, Matrix::translation(run.advance.x, 0));
}

} // namespace sheetwright::folium

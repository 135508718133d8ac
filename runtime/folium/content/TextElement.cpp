/*
 * Builds texts run by run and measures them. Each way of adding a run ends in `append`, which asks
 * the font for the advance and stores it with the run, so that boxes, quads and bounds need not
 * measure the codes again. Runs share their stored graphics state where they can, and the list
 * that holds them is taken from a store kept for the thread and offered back when the text is
 * dropped. The functions in the unnamed namespace reach all this through the tables.
 */
#include "runtime/folium/content/TextElement.h"

#include "runtime/folium/content/SpareLists.h"
#include "runtime/folium/core/Matrices.h"
#include "runtime/folium/core/Tables.h"

#include <algorithm>
#include <cmath>

namespace sheetwright::folium {

namespace {

/// As many as the texts that a page holds until it is written out, where each is a word or a few.
using SpareRunLists = SpareLists<std::vector<TextRun>, 256, 32>;

// In text space. Vertical text hangs from the middle of its top edge.
Rect boxOf(const TextRun& run) {
    // The advance decides the direction: any vertical part makes the run a vertical one. At size
    // 10 and full scaling such a run is 10 wide, from -5 to 5, and reaches from `advance.y` up to
    // 0.
    const double size = fixedToFloat(run.textState.fontSize);
    if (run.advance.y != 0) {
        const double halfWidth = size * horizontalScale(run.textState) / 2;
        return {-halfWidth, run.advance.y, halfWidth, 0};
    }
    return {0, size * run.font->descent(), run.advance.x, size * run.font->ascent()};
}

Ref<Element> newText() {
    return makeRef<TextElement>();
}

void reserveTextRuns(Element* text, int count) {
    // A negative count would turn into a huge size in the cast, so it counts as 0. A list given
    // room for more than 32 runs is not kept for later texts.
    as<TextElement>(text).runs.reserve(static_cast<std::size_t>(std::max(count, 0)));
}

void textAdd(Element* text, std::string_view codes, Font* font, const GraphicsState& state,
             const TextState& textState, const Matrix& matrix) {
    as<TextElement>(text).addRun(codes, static_cast<ContentFont&>(required(font)), state, textState, matrix);
}

void textAddLikeLast(Element* text, std::string_view codes, const TextState& textState,
                     const Matrix& matrix) {
    as<TextElement>(text).addRunLikeLast(codes, textState, matrix);
}

// Gives a run that can be changed even though the element is const, which the two setters below
// rely on.
TextRun& runOf(const Element* text, int run) {
    return itemAt(as<TextElement>(text).runs, run);
}

int textRunCount(const Element* text) {
    return static_cast<int>(as<TextElement>(text).runs.size());
}

Matrix textRunMatrix(const Element* text, int run) {
    return runOf(text, run).matrix;
}

void setTextRunMatrix(Element* text, int run, const Matrix& matrix) {
    runOf(text, run).matrix = matrix;
}

// The reading covers the runs from `firstRun` to the last one there is now. Runs added later are
// not part of it, so this is called once the runs it speaks for are in place.
void setTextRunActualText(Element* text, int firstRun, std::u16string_view actualText) {
    TextRun& first = runOf(text, firstRun);
    first.actualText = actualText;
    first.lastReading = as<TextElement>(text).runs.size() - 1;
}

Quad quadOf(const Rect& box, const Matrix& matrix) {
    return {matrixTransformPoint(matrix, {box.left, box.top}),
            matrixTransformPoint(matrix, {box.right, box.top}),
            matrixTransformPoint(matrix, {box.left, box.bottom}),
            matrixTransformPoint(matrix, {box.right, box.bottom})};
}

// Maps the four corners one by one, so a rotated run keeps its slant, where `bounds` gives an
// upright box. The room for ink is not included.
Quad textRunQuad(const Element* text, int index) {
    const TextRun& run = runOf(text, index);
    return quadOf(boxOf(run), run.matrix);
}

Point textRunAdvance(const Element* text, int run) {
    return runOf(text, run).advance;
}

} // namespace

// A scaling of 80 gives 0.8.
double horizontalScale(const TextState& state) {
    return fixedToFloat(state.horizontalScaling) / 100;
}

// `holds` is tried first because it spares looking the state up among the shared ones. The
// reference returned lasts until the list of runs next grows.
const TextRun& TextElement::addRun(std::string_view codes, ContentFont& font, const GraphicsState& state,
                                   const TextState& textState, const Matrix& matrix) {
    // The runs of a text nearly always share their state.
    return append(codes, font,
                  !runs.empty() && runs.back().state.holds(state) ? runs.back().state : StoredState(state),
                  textState, matrix);
}

TextElement::TextElement() : ElementBase(kType), runs(SpareRunLists::take(0)) {}

// Has to happen here, while `runs` still exists. A list that is kept is cleared first, which lets
// go of the fonts and states of its runs.
TextElement::~TextElement() {
    SpareRunLists::keep(runs);
}

const TextRun& TextElement::addRunLikeLast(std::string_view codes, const TextState& textState,
                                           const Matrix& matrix) {
    if (runs.empty())
        fail(ErrorCode::BadParameter, "a run was added like the last of a text that has none");
    // `last` points into the list that `append` may reallocate. The state is passed by value and
    // the font lies outside the list, so neither is lost when the runs move.
    const TextRun& last = runs.back();
    return append(codes, *last.font, last.state, textState, matrix);
}

const TextRun& TextElement::append(std::string_view codes, ContentFont& font, StoredState state,
                                   const TextState& textState, const Matrix& matrix) {
    const Point unitAdvance = font.use(codes);
    const double size = fixedToFloat(textState.fontSize);
    // Horizontal scaling applies to x alone. A unit advance of 1.5 at size 12 and scaling 80
    // becomes 1.5 * 12 * 0.8 = 14.4.
    const Point advance{unitAdvance.x * size * horizontalScale(textState), unitAdvance.y * size};
    return runs.emplace_back(codes, font, std::move(state), textState, matrix, advance);
}

Rect TextElement::bounds(Extent extent) const {
    Rect all = Rect::none();
    for (const TextRun& run : runs) {
        Rect box = Rect::none();
        // Adding the two corners as points puts reversed edges in order before the box is grown
        // and transformed.
        const Rect corners = boxOf(run); // reversed by a negative size or scaling
        box.add(Point{corners.left, corners.bottom});
        box.add(Point{corners.right, corners.top});
        // Accents, swashes and emboldening reach beyond the font's box, but not by an em.
        if (extent == Extent::Ink)
            box = box.grownBy(std::abs(fixedToFloat(run.textState.fontSize)) *
                              std::max(1.0, std::abs(horizontalScale(run.textState))));
        all.add(matrixTransformRect(run.matrix, box));
    }
    return all;
}

// Replaces the state of the runs there are, leaving their fonts, text states and matrices. A text
// without runs keeps nothing of it.
void TextElement::setGraphicsState(const GraphicsState& state) {
    for (TextRun& run : runs)
        run.state = StoredState(state);
}

void addTextOperations(Tables& tables) {
    tables.pageCraft.newText = elementEntry<newText>;
    tables.pageCraft.reserveTextRuns = elementEntry<reserveTextRuns>;
    tables.pageCraft.textAdd = elementEntry<textAdd>;
    tables.pageCraft.textAddLikeLast = elementEntry<textAddLikeLast>;
    tables.pageCraft.setTextRunMatrix = entry<setTextRunMatrix>;
    tables.pageCraft.setTextRunActualText = entry<setTextRunActualText>;
    tables.pageScan.textRunCount = entry<textRunCount>;
    tables.pageScan.textRunMatrix = entry<textRunMatrix>;
    tables.pageScan.textRunQuad = entry<textRunQuad>;
    tables.pageScan.textRunAdvance = entry<textRunAdvance>;
}

} // namespace sheetwright::folium

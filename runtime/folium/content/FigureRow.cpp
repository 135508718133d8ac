/*
 * Makes figures and the rows that place them on a page. A figure's path is checked and copied
 * once; a row then holds one graphics state and paint operator for a list of placements, each a
 * counted reference to a figure with its matrix. The lists come from a store of spare ones and go
 * back to it when a row is destroyed.
 */
#include "runtime/folium/content/FigureRow.h"

#include "runtime/folium/content/PathElement.h"
#include "runtime/folium/content/SpareLists.h"
#include "runtime/folium/core/Matrices.h"
#include "runtime/folium/core/Tables.h"

namespace sheetwright::folium {

namespace {

/// As many as the rows that a page holds until it is written out, where each is a short text.
using SpareRowLists = SpareLists<FigureRowElement::Placements, 256, 256>;

// The check comes first, so a figure never holds data that failed it.
Ref<Figure> newFigure(PathData data) {
    checkOperations(data);
    return makeRef<FigureData>(data);
}

Ref<Element> newFigureRow(const GraphicsState& state, PaintOp op) {
    return makeRef<FigureRowElement>(state, op);
}

const FigureData* figureData(const Figure* figure) {
    return static_cast<const FigureData*>(&required(const_cast<Figure*>(figure)));
}

void figureRowAdd(Element* row, const Figure* figure, const Matrix& matrix) {
    as<FigureRowElement>(row).placements.push_back({figureData(figure), matrix});
}

// The lengths are compared before anything is added, so a mismatch leaves the row unchanged. The
// row's kind is checked once for the whole batch.
void figureRowAddAll(Element* row, std::span<const Figure* const> figures, std::span<const Matrix> matrices) {
    if (matrices.size() != figures.size())
        fail(ErrorCode::BadParameter, "figures were added to a row without a matrix each");
    FigureRowElement::Placements& placements = as<FigureRowElement>(row).placements;
    for (std::size_t index = 0; index < figures.size(); ++index)
        placements.push_back({figureData(figures[index]), matrices[index]});
}

} // namespace

FigureRowElement::FigureRowElement(const GraphicsState& state, PaintOp op)
    : ElementBase(kType), placements(SpareRowLists::take(kUsualLength)), state_(state), op_(op) {}

// Hands the list on so that a later row can reuse its room instead of growing a new one.
FigureRowElement::~FigureRowElement() {
    SpareRowLists::keep(placements);
}

// The box is grown before the matrix is applied, so the matrix scales the stroke as well: with a
// reach of 1 and a doubling matrix, 0 to 10 becomes -1 to 11 and then -2 to 22. Figures without
// data add nothing.
Rect FigureRowElement::bounds(Extent extent) const {
    const double reach = extent == Extent::Ink && strokes(op_) ? state_.strokeReach() : 0;
    Rect all = Rect::none();
    for (const Placement& placement : placements)
        if (!placement.figure->data().empty())
            all.add(
                matrixTransformRect(placement.matrix, pathBounds(placement.figure->data()).grownBy(reach)));
    return all;
}

void addFigureOperations(Tables& tables) {
    tables.pageCraft.newFigure = elementEntry<newFigure>;
    tables.pageCraft.newFigureRow = elementEntry<newFigureRow>;
    tables.pageCraft.figureRowAdd = elementEntry<figureRowAdd>;
    tables.pageCraft.figureRowAddAll = elementEntry<figureRowAddAll>;
}

} // namespace sheetwright::folium

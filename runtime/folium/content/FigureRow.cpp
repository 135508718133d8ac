#include "runtime/folium/content/FigureRow.h"

#include "runtime/folium/content/PathElement.h"
#include "runtime/folium/core/Matrices.h"
#include "runtime/folium/core/Tables.h"

namespace sheetwright::folium {

namespace {

Ref<Figure> newFigure(PathData data) {
    checkOperations(data);
    return makeRef<FigureData>(data);
}

Ref<Element> newFigureRow(const GraphicsState& state, PaintOp op) {
    return makeRef<FigureRowElement>(state, op);
}

void figureRowAdd(Element* row, const Figure* figure, const Matrix& matrix) {
    as<FigureRowElement>(row).placements.push_back(
        {static_cast<const FigureData*>(&required(const_cast<Figure*>(figure))), matrix});
}

} // namespace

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
}

} // namespace sheetwright::folium

#include "runtime/folium/content/FigureRow.h"

#include "runtime/folium/content/PathElement.h"
#include "runtime/folium/core/Matrices.h"
#include "runtime/folium/core/Tables.h"

#include <array>
#include <new>
#include <utility>

namespace sheetwright::folium {

namespace {

/// The lists of the rows dropped on this thread, emptied, for the rows made next: a page makes a row for
/// every stroked text, which would otherwise take and grow a list each time.
struct SpareLists {
    /// A longer list, such as that of a block of notes, is rare enough to let go.
    static constexpr std::size_t kLongestKept = 256;

    /// As many as the rows that a page holds until it is written out, where each is a short text.
    std::array<FigureRowElement::Placements, 256> lists;
    std::size_t count = 0;
};

// The lists go with their thread; a row dropped after that, as the process ends, lets its list go.
thread_local SpareLists* spareLists = nullptr;
thread_local bool spareListsGone = false;

struct SpareListsOwner {
    ~SpareListsOwner() {
        delete std::exchange(spareLists, nullptr);
        spareListsGone = true;
    }
};
thread_local SpareListsOwner spareListsOwner;

FigureRowElement::Placements takeSpareList() {
    if (spareLists && spareLists->count > 0)
        return std::move(spareLists->lists[--spareLists->count]);
    FigureRowElement::Placements list;
    list.reserve(FigureRowElement::kUsualLength);
    return list;
}

void keepSpareList(FigureRowElement::Placements& list) noexcept {
    if (!spareLists && !spareListsGone) {
        (void)&spareListsOwner; // to be made, and so to end with the thread
        spareLists = new (std::nothrow) SpareLists;
    }
    if (spareLists && spareLists->count < spareLists->lists.size() &&
        list.capacity() <= SpareLists::kLongestKept) {
        list.clear();
        spareLists->lists[spareLists->count++] = std::move(list);
    }
}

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

void figureRowAddAll(Element* row, std::span<const Figure* const> figures, std::span<const Matrix> matrices) {
    if (matrices.size() != figures.size())
        fail(ErrorCode::BadParameter, "figures were added to a row without a matrix each");
    FigureRowElement::Placements& placements = as<FigureRowElement>(row).placements;
    for (std::size_t index = 0; index < figures.size(); ++index)
        placements.push_back({figureData(figures[index]), matrices[index]});
}

} // namespace

FigureRowElement::FigureRowElement(const GraphicsState& state, PaintOp op)
    : ElementBase(kType), placements(takeSpareList()), state_(state), op_(op) {}

FigureRowElement::~FigureRowElement() {
    keepSpareList(placements);
}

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

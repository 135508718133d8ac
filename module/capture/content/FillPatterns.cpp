/*
 * Turns a fill style into a tiling pattern in two steps. The first works out one cell as path
 * words with its size, step, matrix and paint operator, and needs no document. The second draws
 * that cell into a content stream and makes a pattern object of it, with the resources that the
 * stream refers to.
 */
#include "module/capture/content/FillPatterns.h"

#include "formats/plotstyles/FillStyleCell.h"
#include "module/platform/folium/FoliumTables.h"
#include "module/platform/folium/PdfObjects.h"

namespace sheetwright {
namespace {

using folium::floatToFixed;

constexpr double kSolidStep = 72;

constexpr int kTilingPattern = 1;
// The cell's stream carries no colour of its own; the colour is given along with the pattern
// wherever it is used.
constexpr int kUncolored = 2;
constexpr int kConstantSpacingFaster = 3;

// The square is as wide as the step, so neighbouring cells meet without a gap and the area looks
// evenly filled.
PatternCell solid() {
    const folium::Fixed side = floatToFixed(kSolidStep);
    return {{folium::kRectangle, 0, 0, side, side, folium::kClosePath},
            kSolidStep,
            kSolidStep,
            {},
            folium::PaintOp::Fill};
}

folium::ContentStream cellContent(folium::ObjectDoc* document, const PatternCell& cell) {
    folium::GraphicsState state = PageScan.defaultGState();
    state.lineWidth = floatToFixed(FillStyleCell::kLineWidth);
    state.lineJoin = folium::LineJoin::Round;

    const folium::Ref<folium::Element> path = PageCraft.newPaintedPath(cell.pathData, state, cell.paintOp);

    const folium::Ref<folium::Content> content = PageCraft.newContent();
    PageCraft.contentAddElem(content, folium::kAtEnd, path);
    return PageCraft.contentToStream(content, document);
}

} // namespace

PatternCell PatternCellFor(PlotStyleFill style) {
    const FillStyleCell cell = fillStyleCell(style);
    if (cell.lines.empty())
        return solid();

    std::vector<folium::PathWord> words;
    // The first point is told by its address, not its value, so a line that returns to its start
    // still draws back to it: points A, B, A give a move to A, then lines to B and to A.
    for (const std::vector<AcGePoint2d>& line : cell.lines)
        for (const AcGePoint2d& point : line)
            words.insert(words.end(), {&point == &line.front() ? folium::kMoveTo : folium::kLineTo,
                                       floatToFixed(point.x), floatToFixed(point.y)});
    if (cell.isClosed)
        words.push_back(folium::kClosePath);
    // Turns the cell about its origin, and the grid of steps with it: a quarter turn gives {0, 1,
    // -1, 0, 0, 0}. The paint operator is left at its default, so these cells are stroked where
    // the solid one is filled.
    const auto [cosine, sine] = AcGeVector2d::atAngle(cell.angle);
    return {std::move(words), cell.size, cell.step, {cosine, sine, -sine, cosine, 0, 0}};
}

const folium::Pattern* WriteTilingPattern(folium::ObjectDoc* document, const PatternCell& cell) {
    const folium::ContentStream content = cellContent(document, cell);
    return PageCraft.newPatternFromObj(MakeStream(document, content.data,
                                                  {{"Type", "Pattern"_atom},
                                                   {"PatternType", kTilingPattern},
                                                   {"PaintType", kUncolored},
                                                   {"TilingType", kConstantSpacingFaster},
                                                   {"BBox", folium::Rect{0, 0, cell.size, cell.size}},
                                                   {"XStep", cell.step},
                                                   {"YStep", cell.step},
                                                   {"Resources", content.resources},
                                                   {"Matrix", cell.matrix}}));
}

} // namespace sheetwright

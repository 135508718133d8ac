#include "module/capture/content/FillPatterns.h"

#include "module/platform/folium/FoliumTables.h"
#include "module/platform/folium/PdfObjects.h"

namespace sheetwright {
namespace {

using folium::floatToFixed;
using folium::kClosePath;
using folium::kLineTo;
using folium::kMoveTo;

constexpr double kLineWidth = 0.12;
constexpr double kStep = 7.2;
constexpr double kTurnedStep = 10.26;
constexpr double kSolidStep = 72;

// Lines run half their width inside the cell, and on beyond its far side.
constexpr folium::Fixed kInset = floatToFixed(kLineWidth / 2);
constexpr folium::Fixed kFar = floatToFixed(23.2);

constexpr double kHalfRoot2 = 0.7071;
constexpr folium::Matrix kTurnedRight{kHalfRoot2, -kHalfRoot2, kHalfRoot2, kHalfRoot2, 0, 0};
constexpr folium::Matrix kTurnedLeft{kHalfRoot2, kHalfRoot2, -kHalfRoot2, kHalfRoot2, 0, 0};

constexpr int kTilingPattern = 1;
constexpr int kUncolored = 2;
constexpr int kConstantSpacingFaster = 3;

using Words = std::vector<folium::PathWord>;

Words square(double farCorner) {
    const folium::Fixed end = floatToFixed(farCorner);
    return {kMoveTo, kInset, kInset,  kLineTo, end, kInset,    kLineTo,
            end,     end,    kLineTo, kInset,  end, kClosePath};
}

Words horizontalLine() {
    return {kMoveTo, -kInset, kInset, kLineTo, kFar, kInset};
}

Words verticalLine() {
    return {kMoveTo, kInset, -kInset, kLineTo, kInset, kFar};
}

Words crossedLines(folium::Fixed start) {
    return {kMoveTo, kInset, start, kLineTo, kInset, kFar, kMoveTo, start, kInset, kLineTo, kFar, kInset};
}

PatternCell upright(Words path, double size = kStep) {
    return {std::move(path), size, kStep, {}};
}

PatternCell turned(Words path, const folium::Matrix& turn) {
    return {std::move(path), kTurnedStep, kTurnedStep, turn};
}

PatternCell solid() {
    const folium::Fixed side = floatToFixed(kSolidStep);
    return {{folium::kRectangle, 0, 0, side, side, kClosePath},
            kSolidStep,
            kSolidStep,
            {},
            folium::PaintOp::Fill};
}

folium::ContentStream cellContent(folium::ObjectDoc* document, const PatternCell& cell) {
    folium::GraphicsState state = PageScan.defaultGState();
    state.lineWidth = floatToFixed(kLineWidth);
    state.lineJoin = folium::LineJoin::Round;

    const folium::Ref<folium::Element> path = PageCraft.newPath();
    PageCraft.setPathData(path, cell.pathData);
    PageCraft.setGState(path, state);
    PageCraft.setPaintOp(path, cell.paintOp);

    const folium::Ref<folium::Content> content = PageCraft.newContent();
    PageCraft.contentAddElem(content, folium::kAtEnd, path);
    return PageCraft.contentToStream(content, document);
}

} // namespace

PatternCell PatternCellFor(PlotStyleFill style) {
    switch (style) {
    case PlotStyleFill::Checkerboard:
        return upright(square(2.88));
    case PlotStyleFill::Crosshatch:
        return upright(crossedLines(kInset), kStep + kLineWidth / 2);
    case PlotStyleFill::Diamonds:
        return turned(crossedLines(-kInset), kTurnedRight);
    case PlotStyleFill::HorizontalBars:
        return upright(horizontalLine());
    case PlotStyleFill::SlantLeft:
        return turned(horizontalLine(), kTurnedRight);
    case PlotStyleFill::SlantRight:
        return turned(horizontalLine(), kTurnedLeft);
    case PlotStyleFill::SquareDots:
        return upright(square(0.78));
    case PlotStyleFill::VerticalBars:
        return upright(verticalLine());
    default:
        return solid();
    }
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

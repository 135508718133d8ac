/*
 * Builds the repeating cell of each patterned fill from one or two lines or one closed square.
 * fillStyleCell picks the geometry, and the small helpers add the size, the step and, for the
 * slanted patterns, the angle by which axis-parallel lines are turned.
 */
#include "formats/plotstyles/FillStyleCell.h"

namespace sheetwright {
namespace {

constexpr double kStep = 7.2;
constexpr double kTurnedStep = 10.26;
constexpr double kLeft = kPi / 4;
constexpr double kRight = -kLeft;

// Lines run half their width inside the cell, and on beyond its far side.
constexpr double kInset = FillStyleCell::kLineWidth / 2;
// Greater than the largest cell size, 10.26, so that a line leaves the cell wherever it starts.
constexpr double kFar = 23.2;

using Line = std::vector<AcGePoint2d>;

Line horizontalLine(double start = -kInset) {
    return {{start, kInset}, {kFar, kInset}};
}

Line verticalLine(double start = -kInset) {
    return {{kInset, start}, {kInset, kFar}};
}

FillStyleCell square(double end) {
    return {{{{kInset, kInset}, {end, kInset}, {end, end}, {kInset, end}}}, true, kStep, kStep};
}

FillStyleCell upright(std::vector<Line> lines, double size = kStep) {
    return {std::move(lines), false, size, kStep};
}

FillStyleCell turned(std::vector<Line> lines, double angle) {
    return {std::move(lines), false, kTurnedStep, kTurnedStep, angle};
}

} // namespace

FillStyleCell fillStyleCell(PlotStyleFill style) {
    switch (style) {
    case PlotStyleFill::Checkerboard:
        return square(2.88);
    case PlotStyleFill::Crosshatch:
        // Both lines start at 0.06 rather than -0.06, and the size of 7.26 exceeds the step of 7.2
        // by half a line width.
        return upright({verticalLine(kInset), horizontalLine(kInset)}, kStep + kInset);
    case PlotStyleFill::Diamonds:
        return turned({verticalLine(), horizontalLine()}, kRight);
    case PlotStyleFill::HorizontalBars:
        return upright({horizontalLine()});
    case PlotStyleFill::SlantLeft:
        return turned({horizontalLine()}, kRight);
    case PlotStyleFill::SlantRight:
        return turned({horizontalLine()}, kLeft);
    case PlotStyleFill::SquareDots:
        return square(0.78);
    case PlotStyleFill::VerticalBars:
        return upright({verticalLine()});
    default:
        // Solid, Object and values outside the enumeration end here with a step of 0, so check for
        // lines before stepping from cell to cell.
        return {};
    }
}

} // namespace sheetwright

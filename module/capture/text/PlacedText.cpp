#include "module/capture/text/PlacedText.h"

#include "formats/text/TextCodes.h"
#include "module/capture/PdfGiWorldGeometry.h"
#include "module/capture/paths/Perspective.h"
#include "runtime/cad/graphics/AcGiTextStyle.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace sheetwright {
namespace {

/// In square points: that of an em of about a thousandth of a point.
constexpr double kSmallestEmArea = 1e-6;

constexpr int kAxisColumns = 3;
constexpr int kOriginColumn = 3;

using Column = std::array<double, 4>;

Column columnOf(const AcGeMatrix3d& m, int column) {
    return {m(0, column), m(1, column), m(2, column), m(3, column)};
}

MatrixColumns columnsOf(const AcGeMatrix3d& m) {
    return {columnOf(m, 0), columnOf(m, 1), columnOf(m, 2), columnOf(m, 3)};
}

/// `m` times a column, two rows at a time, each entry summed in the order of its row as a product of two
/// matrices sums it.
[[gnu::always_inline]] inline Column times(const MatrixColumns& m, const Column& column) {
    using Pair = double __attribute__((vector_size(2 * sizeof(double))));
    Column image;
    for (std::size_t row = 0; row < image.size(); row += 2) {
        const auto pairAt = [&](std::size_t k) {
            Pair pair;
            std::memcpy(&pair, &m[k][row], sizeof pair);
            return pair;
        };
        Pair sum = pairAt(0) * column[0] + pairAt(1) * column[1];
        sum += pairAt(2) * column[2];
        sum += pairAt(3) * column[3];
        std::memcpy(&image[row], &sum, sizeof sum);
    }
    return image;
}

/// Bit for bit, so that a box is placed as it would be alone even where a zero's sign would tell.
bool haveSameAxes(const TextBox& a, const TextBox& b) {
    const auto differenceOf = [](const AcGeVector3d& u, const AcGeVector3d& v) {
        return (std::bit_cast<std::uint64_t>(u.x) ^ std::bit_cast<std::uint64_t>(v.x)) |
               (std::bit_cast<std::uint64_t>(u.y) ^ std::bit_cast<std::uint64_t>(v.y)) |
               (std::bit_cast<std::uint64_t>(u.z) ^ std::bit_cast<std::uint64_t>(v.z));
    };
    // Every box of a text is compared, so without a call and all at once.
    return (differenceOf(a.x, b.x) | differenceOf(a.y, b.y) | differenceOf(a.z, b.z)) == 0;
}

/// The columns of a box's matrix.
Column columnOf(const AcGeVector3d& edge) {
    return {edge.x, edge.y, edge.z, 0};
}
Column columnOf(const AcGePoint3d& origin) {
    return {origin.x, origin.y, origin.z, 1};
}

/// A text's matrix on the page follows from the images of its origin and of the ends of its unit axes, which
/// also serves for a view in perspective.
constexpr AcGePoint3d kMatrixPoints[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};

/// What a product with each point sums before it adds the translation, in the rows that the page needs.
LinearParts linearPartsOf(const AcGeMatrix3d& m) {
    const auto rowTimes = [&](int row, const AcGePoint3d& p) {
        return m(row, 0) * p.x + m(row, 1) * p.y + m(row, 2) * p.z;
    };
    LinearParts parts;
    for (std::size_t i = 0; i < parts.size(); ++i)
        parts[i] = {rowTimes(0, kMatrixPoints[i]), rowTimes(1, kMatrixPoints[i]),
                    rowTimes(3, kMatrixPoints[i])};
    return parts;
}

std::optional<folium::Matrix> matrixOnPage(const LinearParts& parts, const Column& translation) {
    const auto imageOf = [&](const AcGeVector3d& part) {
        return AcGeMatrix3d::projected({translation[0] + part.x, translation[1] + part.y, 0},
                                       part.z + translation[3]);
    };
    const AcGePoint3d origin = imageOf(parts[0]);
    const AcGeVector3d x = imageOf(parts[1]) - origin;
    const AcGeVector3d y = imageOf(parts[2]) - origin;
    const bool isInFront = std::ranges::all_of(
        parts, [&](const AcGeVector3d& part) { return IsInFrontOfEye(part.z + translation[3]); });
    const double emArea = std::abs(x.x * y.y - x.y * y.x);
    if (!std::isfinite(emArea) || emArea < kSmallestEmArea || !isInFront)
        return std::nullopt;
    return folium::Matrix{x.x, x.y, y.x, y.y, origin.x, origin.y};
}

} // namespace

bool PlacedText::isBackward() const {
    return style.backward || geometry.state.textMirroredX;
}

bool PlacedText::isUpsideDown() const {
    return style.upsideDown || geometry.state.textMirroredY;
}

AcGeMatrix3d PlacedText::frame() const {
    const AcGeVector3d along = isBackward() ? -direction : direction;
    const AcGeVector3d up = normal.crossProduct(isUpsideDown() ? -direction : direction);
    return AcGeMatrix3d::coordSystem(position, along, up, along.crossProduct(up));
}

std::uint32_t PlacedText::styleLines() const {
    return (style.underlined ? +kUnderline : 0) | (style.overlined ? +kOverline : 0) |
           (style.strikethrough ? +kStrikeThrough : 0);
}

AcGeMatrix3d SlantMatrix(double angle) {
    AcGeMatrix3d slant;
    slant(0, 1) = std::tan(angle);
    return slant;
}

std::optional<folium::Matrix> TextMatrixOnPage(const PdfGiWorldGeometry& geometry,
                                               const AcGeMatrix3d& textToModel) {
    const AcGeMatrix3d textToPage = geometry.modelToPage() * textToModel;
    return matrixOnPage(linearPartsOf(textToPage), columnOf(textToPage, kOriginColumn));
}

BoxesOnPage::BoxesOnPage(const PdfGiWorldGeometry& geometry, const AcGeMatrix3d& textToModel)
    : modelToPage_(columnsOf(geometry.modelToPage())), textToModel_(columnsOf(textToModel)) {}

std::optional<folium::Matrix> BoxesOnPage::matrixOf(const TextBox& box) {
    // Every box of a text takes its origin to the page, so without a call.
    const auto toPage = [&](const Column& column) __attribute__((always_inline)) {
        return times(modelToPage_, times(textToModel_, column));
    };
    if (!hasAxes_ || !haveSameAxes(box, lastBox_)) {
        const std::array<Column, kAxisColumns> axes{toPage(columnOf(box.x)), toPage(columnOf(box.y)),
                                                    toPage(columnOf(box.z))};
        AcGeMatrix3d boxToPage;
        for (int column = 0; column < kAxisColumns; ++column)
            for (int row = 0; row < 4; ++row)
                boxToPage(row, column) =
                    axes[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
        linearParts_ = linearPartsOf(boxToPage);
        lastBox_ = box;
        hasAxes_ = true;
    }
    return matrixOnPage(linearParts_, toPage(columnOf(box.origin)));
}

folium::GraphicsState TextGraphicsState(const PdfGiWorldGeometry& geometry) {
    folium::GraphicsState state = geometry.traits.graphicsState;
    state.fill = state.stroke;
    return state;
}

} // namespace sheetwright

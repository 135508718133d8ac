#include "module/capture/text/PlacedText.h"

#include "formats/text/TextCodes.h"
#include "module/capture/PdfGiWorldGeometry.h"
#include "module/capture/paths/Perspective.h"
#include "runtime/cad/graphics/AcGiTextStyle.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace sheetwright {
namespace {

/// In square points: that of an em of about a thousandth of a point.
constexpr double kSmallestEmArea = 1e-6;

constexpr int kAxisColumns = 3;
constexpr int kOriginColumn = 3;

/// That column of `m * right` into that of `product`, each entry summed in the order of the row as the
/// product of the two sums it.
inline void multiplyColumn(const AcGeMatrix3d& m, const AcGeMatrix3d& right, int column,
                           AcGeMatrix3d& product) {
    const auto& e = m.entry;
    const double c0 = right(0, column), c1 = right(1, column), c2 = right(2, column), c3 = right(3, column);
    for (int row = 0; row < 4; ++row)
        product(row, column) = e[row][0] * c0 + e[row][1] * c1 + e[row][2] * c2 + e[row][3] * c3;
}

/// Bit for bit, so that a box is placed as it would be alone even where a zero's sign would tell.
bool haveSameAxes(const AcGeMatrix3d& a, const AcGeMatrix3d& b) {
    for (int row = 0; row < 4; ++row)
        if (std::memcmp(a.entry[row], b.entry[row], kAxisColumns * sizeof(double)) != 0)
            return false;
    return true;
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

std::optional<folium::Matrix> matrixOnPage(const LinearParts& parts, const AcGeMatrix3d& textToPage) {
    const auto imageOf = [&](const AcGeVector3d& part) {
        return AcGeMatrix3d::projected({textToPage(0, 3) + part.x, textToPage(1, 3) + part.y, 0},
                                       part.z + textToPage(3, 3));
    };
    const AcGePoint3d origin = imageOf(parts[0]);
    const AcGeVector3d x = imageOf(parts[1]) - origin;
    const AcGeVector3d y = imageOf(parts[2]) - origin;
    const bool isInFront = std::ranges::all_of(
        parts, [&](const AcGeVector3d& part) { return IsInFrontOfEye(part.z + textToPage(3, 3)); });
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
    return matrixOnPage(linearPartsOf(textToPage), textToPage);
}

BoxesOnPage::BoxesOnPage(const PdfGiWorldGeometry& geometry, const AcGeMatrix3d& textToModel)
    : modelToPage_(geometry.modelToPage()), textToModel_(textToModel) {}

std::optional<folium::Matrix> BoxesOnPage::matrixOf(const AcGeMatrix3d& box) {
    const auto toPage = [&](int column) {
        multiplyColumn(textToModel_, box, column, boxToModel_);
        multiplyColumn(modelToPage_, boxToModel_, column, boxToPage_);
    };
    if (!hasAxes_ || !haveSameAxes(box, lastBox_)) {
        for (int column = 0; column < kAxisColumns; ++column)
            toPage(column);
        linearParts_ = linearPartsOf(boxToPage_);
        lastBox_ = box;
        hasAxes_ = true;
    }
    toPage(kOriginColumn);
    return matrixOnPage(linearParts_, boxToPage_);
}

folium::GraphicsState TextGraphicsState(const PdfGiWorldGeometry& geometry) {
    folium::GraphicsState state = geometry.traits.graphicsState;
    state.fill = state.stroke;
    return state;
}

} // namespace sheetwright

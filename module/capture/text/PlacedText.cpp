#include "module/capture/text/PlacedText.h"

#include "formats/text/TextCodes.h"
#include "module/capture/PdfGiWorldGeometry.h"
#include "module/capture/paths/Perspective.h"
#include "runtime/cad/graphics/AcGiTextStyle.h"

#include <cmath>

namespace sheetwright {
namespace {

/// In square points: that of an em of about a thousandth of a point.
constexpr double kSmallestEmArea = 1e-6;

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
    // From the images of three points, which also serves for a view in perspective.
    const AcGeMatrix3d textToPage = geometry.modelToPage() * textToModel;
    const AcGePoint3d origin = textToPage * AcGePoint3d(0, 0, 0);
    const AcGeVector3d x = textToPage * AcGePoint3d(1, 0, 0) - origin;
    const AcGeVector3d y = textToPage * AcGePoint3d(0, 1, 0) - origin;
    const bool isInFront = IsInFrontOfEye({0, 0, 0}, textToPage) && IsInFrontOfEye({1, 0, 0}, textToPage) &&
                           IsInFrontOfEye({0, 1, 0}, textToPage);
    const double emArea = std::abs(x.x * y.y - x.y * y.x);
    if (!std::isfinite(emArea) || emArea < kSmallestEmArea || !isInFront)
        return std::nullopt;
    return folium::Matrix{x.x, x.y, y.x, y.y, origin.x, origin.y};
}

folium::GraphicsState TextGraphicsState(const PdfGiWorldGeometry& geometry) {
    folium::GraphicsState state = geometry.traits.graphicsState;
    state.fill = state.stroke;
    return state;
}

} // namespace sheetwright

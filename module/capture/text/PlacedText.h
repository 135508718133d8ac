// One text on its way to the page, and what the two ways of writing it share.
#pragma once

#include "runtime/cad/geometry/AcGeMatrix3d.h"
#include "runtime/folium/api/GraphicsState.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sheetwright {

class PdfGiWorldGeometry;
struct AcGiTextStyle;
struct PdfFontRecord;

struct PlacedText {
    PdfGiWorldGeometry& geometry;
    const AcGiTextStyle& style;
    PdfFontRecord& font;

    AcGePoint3d position; ///< the start of the baseline
    AcGeVector3d normal;
    AcGeVector3d direction;

    std::u16string_view source; ///< with its control codes
    bool raw = false;
    std::u16string_view characters; ///< decoded, which most often is the source itself
    bool isPlain = false;           ///< the source has no codes, nor any of its parts

    /// The style's mirroring, or the entity's.
    bool isBackward() const;
    bool isUpsideDown() const;

    /// From text space, with x along the baseline and y upwards, to the model. It mirrors but does not slant.
    AcGeMatrix3d frame() const;

    /// The `TextLine`s that the style asks for.
    std::uint32_t styleLines() const;
};

/// Leans the y axis towards x.
AcGeMatrix3d SlantMatrix(double angle);

/// What `textToModel` comes to on the page. None when that flattens the text to a line or a point, or it lies
/// behind the eye.
std::optional<folium::Matrix> TextMatrixOnPage(const PdfGiWorldGeometry& geometry,
                                               const AcGeMatrix3d& textToModel);

/// Of the three points that place a text on the page, the sums in x, y and depth that a product with each
/// adds its translation to.
using LinearParts = std::array<AcGeVector3d, 3>;

/// A matrix by columns, each of its four rows.
using MatrixColumns = std::array<std::array<double, 4>, 4>;

/// A box in the space of a text: the corner that it starts from, and its edges from there.
struct TextBox {
    AcGePoint3d origin;
    AcGeVector3d x;
    AcGeVector3d y;
    AcGeVector3d z = AcGeVector3d::kZAxis;

    /// Takes the unit cube to the box.
    AcGeMatrix3d matrix() const { return AcGeMatrix3d::coordSystem(origin, x, y, z); }
};

/// The page matrices of many boxes in the space of one text, such as those over its words: each the same to
/// the bit as `TextMatrixOnPage(geometry, textToModel * box.matrix())`. A column of a product depends on that
/// column of the right factor alone, so the axes that the boxes share are taken to the page once, and each
/// box only adds its origin.
class BoxesOnPage {
public:
    BoxesOnPage(const PdfGiWorldGeometry& geometry, const AcGeMatrix3d& textToModel);

    std::optional<folium::Matrix> matrixOf(const TextBox& box);

private:
    const MatrixColumns modelToPage_;
    const MatrixColumns textToModel_;
    bool hasAxes_ = false;
    TextBox lastBox_; ///< whose axes give the parts below
    LinearParts linearParts_;
};

/// The graphics state in force, filling in the line colour whatever fill is in force.
folium::GraphicsState TextGraphicsState(const PdfGiWorldGeometry& geometry);

} // namespace sheetwright

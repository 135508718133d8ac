/*
 * Places a series of boxes through one BoxesOnPage and compares each matrix with that of
 * TextMatrixOnPage, which gets the box alone. Whatever is reused from box to box must not alter a
 * single bit.
 */
#include "module/capture/text/PlacedText.h"

#include "runtime/cad/geometry/Angles.h"
#include "tests/module/capture/CaptureFixture.h"

#include <bit>

namespace sheetwright::test {
namespace {

using PlacedTextOnPage = CaptureFixture;

/// Bit for bit, so that a zero's sign counts.
std::vector<std::uint64_t> bitsOf(const std::optional<folium::Matrix>& matrix) {
    // Two missing matrices compare as equal, but a missing one never equals one that is there.
    if (!matrix)
        return {};
    const folium::Matrix& m = *matrix;
    std::vector<std::uint64_t> bits;
    for (const double value : {m.a, m.b, m.c, m.d, m.h, m.v})
        bits.push_back(std::bit_cast<std::uint64_t>(value));
    return bits;
}

TextBox box(AcGePoint3d origin, AcGeVector3d x, AcGeVector3d y) {
    return {origin, x, y};
}

// Among the boxes are a negative zero, a mirrored axis, an axis of no length and turned boxes. The
// last differs from the first boxes' axes by only 1e-300, so axes that are nearly equal must not
// pass as the same.
TEST_F(PlacedTextOnPage, EachBoxOfATextIsPlacedAsIfAloneWhateverBoxesCameBefore) {
    // The boxes over the words of one text mostly share their axes, but not always.
    const TextBox boxes[] = {
        box({0, -1, 0}, {5, 0, 0}, {0, 7, 0}),         box({31.25, -1, 0}, {5, 0, 0}, {0, 7, 0}),
        box({-0.0, -1, 0}, {5, 0, 0}, {0, 7, 0}),      box({40, -1, 0}, {-5, 0, 0}, {0, 7, 0}),
        box({40, -1, 0}, {0, 0, 0}, {0, 7, 0}),        box({2, 60, 0}, {0, -7, 0}, {4.5, 0, 0}),
        box({2, 45, 0}, {0, -7, 0}, {4.5, 0, 0}),      box({1e-9, 3, 0}, {5, 0, 0}, {0, 7, 0}),
        box({12.5, -1, 0}, {5, 1e-300, 0}, {0, 7, 0}),
    };
    const AcGeMatrix3d textToModel =
        AcGeMatrix3d::coordSystem({120.3, 80.7, 0}, {0.8, 0.6, 0}, {-0.6, 0.8, 0}, AcGeVector3d::kZAxis) *
        AcGeMatrix3d::rotation(kPi / 7, AcGeVector3d::kZAxis);
    AcGeMatrix3d perspective;
    // The divisor now depends on the place, for example 1.1 at x = 100 and z = 0, so boxes with
    // equal axes no longer share a scale.
    perspective(3, 0) = 1e-3;
    perspective(3, 2) = -2e-3;

    for (const bool inPerspective : {false, true}) {
        SCOPED_TRACE(inPerspective ? "in perspective" : "flat");
        if (inPerspective)
            geometry().pushModelTransform(perspective);
        BoxesOnPage placed(geometry(), textToModel);
        for (const TextBox& each : boxes) {
            SCOPED_TRACE(&each - boxes);
            EXPECT_EQ(bitsOf(placed.matrixOf(each)),
                      bitsOf(TextMatrixOnPage(geometry(), textToModel * each.matrix())));
        }
    }
}

} // namespace
} // namespace sheetwright::test

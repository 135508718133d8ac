// A single line of text as a drawing stores it, and its layout.
#pragma once

#include "runtime/cad/geometry/AcGePoint3d.h"
#include "runtime/cad/graphics/AcGiTextStyle.h"
#include "runtime/cad/rx/AcDbObjectId.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace sheetwright {

class AcGeMatrix3d;

namespace AcDb {

enum TextHorzMode : std::uint8_t { kTextLeft, kTextCenter, kTextRight, kTextAlign, kTextMid, kTextFit };
enum TextVertMode : std::uint8_t { kTextBase, kTextBottom, kTextVertMid, kTextTop };

} // namespace AcDb

namespace typeset {

struct TypesetText;
class Font;

/// Where a line of characters stands, and how it is sized, turned and slanted.
struct Lettering {
    AcGePoint3d position; ///< the left end of the baseline
    AcGeVector3d normal = AcGeVector3d::kZAxis;
    double rotation = 0;
    double height = 1;
    double widthFactor = 1;
    double oblique = 0;
    bool mirroredInX = false;
    bool mirroredInY = false;

    AcGeVector3d direction() const { return normal.perpVector().rotatedBy(rotation, normal); }

    /// False, with nothing changed, for a transform that flattens the characters.
    bool transformBy(const AcGeMatrix3d& transform);
};

struct SingleLineText {
    std::u16string string;
    AcDbObjectId styleId;
    // The modes fill the end of the lettering, since a drawing may hold a million texts.
    [[no_unique_address]] Lettering lettering;
    AcDb::TextHorzMode horizontalMode = AcDb::kTextLeft;
    AcDb::TextVertMode verticalMode = AcDb::kTextBase;
    AcGePoint3d alignmentPoint;

    bool isAligned() const { return horizontalMode != AcDb::kTextLeft || verticalMode != AcDb::kTextBase; }
};

/// The lettering that the alignment comes to with the fonts at hand, which are seldom those that the
/// stored position was worked out with.
Lettering alignedLettering(const SingleLineText& text);

/// Lays `shown` out in the text's place. It stays one fragment, codes and all, unless the font lacks
/// some of its characters.
TypesetText layOut(const SingleLineText& text, std::u16string_view shown);

/// What a text's layout needs of the drawing and the fonts, found already, for the layout to be made on a
/// worker thread.
struct DetachedStyle {
    AcGiTextStyle style;
    const Font* font = nullptr; ///< null when the text's font is still to be chosen
};

/// A detached style and an owner that keeps it, both of which stay as they are until the drawing's thread
/// asks for another. The texts of one style that one scan asks share them.
struct SharedDetachedStyle {
    /// Null for a text whose layout can only be made on the drawing's thread.
    const DetachedStyle* style = nullptr;
    const std::shared_ptr<const void>* owner = nullptr;
};

SharedDetachedStyle detachedStyle(const SingleLineText& text);

/// None when a character has no glyph ready, for the text to be laid out on the drawing's thread. The text
/// must not change until it is made.
std::optional<TypesetText> layOutDetached(const SingleLineText& text, const DetachedStyle& style);
/// The layout without its fragments, which is all that its extents need; none as for `layOutDetached`.
std::optional<TypesetText> frameDetached(const SingleLineText& text, const DetachedStyle& style);

} // namespace typeset
} // namespace sheetwright

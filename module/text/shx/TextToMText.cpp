/*
 * Turns a single-line text into a multiline one that lies where the single-line one lay. Style,
 * size, normal and rotation are copied first, then the mirror flags are expressed through
 * direction, normal and angle, and last the result is moved by measuring where its first fragment
 * falls. That measurement depends on the contents and on the settings made before it, so the move
 * has to follow them.
 */
#include "module/text/shx/TextToMText.h"

#include "formats/text/TextCodes.h"
#include "runtime/cad/database/AcDbHyperlink.h"
#include "runtime/cad/database/tables/AcDbTextStyleTableRecord.h"
#include "runtime/cad/geometry/Angles.h"
#include "runtime/system/Text.h"

#include <fmt/format.h>

namespace sheetwright {

namespace {

using Attachment = AcDbMText::AttachmentPoint;

Attachment attachmentFromTextAlignment(const AcDbText& text) {
    // Rows follow the vertical mode and columns the horizontal one, so middle and right give
    // MiddleRight. Baseline and bottom share their values, since a multiline text has no
    // attachment at the baseline.
    constexpr Attachment kByMode[][3] = {
        {Attachment::BottomLeft, Attachment::BottomCenter, Attachment::BottomRight},
        {Attachment::BottomLeft, Attachment::BottomCenter, Attachment::BottomRight},
        {Attachment::MiddleLeft, Attachment::MiddleCenter, Attachment::MiddleRight},
        {Attachment::TopLeft, Attachment::TopCenter, Attachment::TopRight},
    };
    // Keeps the row index inside the table, which ends at the top mode.
    if (text.verticalMode() > AcDb::kTextTop)
        return Attachment::TopLeft;
    if (text.horizontalMode() <= AcDb::kTextRight)
        return kByMode[text.verticalMode()][text.horizontalMode()];
    // Of the modes beyond right, only the middle one has a counterpart; aligned and fitted texts
    // are held at the bottom left.
    return text.horizontalMode() == AcDb::kTextMid ? Attachment::MiddleCenter : Attachment::BottomLeft;
}

/// A multiline text has no mirror flags: it is mirrored by being seen from behind.
void mirrorLike(AcDbMText& mtext, const AcDbText& text) {
    const auto [inX, inY] = MirroringOf(text);
    // Mirroring in both directions is the same as half a turn, so the normal can stay.
    if (inX && inY) {
        mtext.setDirection(-mtext.direction());
    } else if (inX || inY) {
        mtext.setNormal(-mtext.normal());
        // The angle is counted the other way round once the normal is reversed: a text at 30
        // degrees gets -30 when mirrored in x, and 150 when mirrored in y.
        mtext.setRotation((inX ? 0 : kPi) - text.rotation());
    }
}

/// How far the multiline text has to move for its first fragment to start at the text's position.
AcGeVector3d firstFragmentOffset(const AcDbMText& mtext, const AcDbText& text) {
    // Without any fragment the location itself stands in for the first one.
    const std::vector<AcDbMTextFragment> fragments = mtext.explodeFragments();
    return text.position() - (fragments.empty() ? mtext.location() : fragments.front().location);
}

} // namespace

TextMirroring MirroringOf(const AcDbText& text) {
    const AcSmartPtr<AcDbTextStyleTableRecord> style(text.textStyle());
    const int styleFlags = style ? style->flagBits() : 0;
    // Either source is enough, and the two do not cancel out: a backward text in a backward style
    // is mirrored once.
    return {text.isMirroredInX() || (styleFlags & AcDbTextStyleTableRecord::kBackward) != 0,
            text.isMirroredInY() || (styleFlags & AcDbTextStyleTableRecord::kUpsideDown) != 0};
}

AcSmartPtr<AcDbText> MakeTempText(const AcGePoint3d& position, std::u16string_view string,
                                  AcDbObjectId styleId, double height, double rotation,
                                  const AcGeVector3d& normal) {
    auto text = AcSmartPtr<AcDbText>::make(position, string, styleId, height, rotation);
    text->setNormal(normal);
    return text;
}

void FillMTextFromText(AcDbMText& mtext, const AcDbText& text) {
    // A width factor of 0.8 gives "\W  0.80;", padded to six characters and rounded to two
    // decimals.
    std::u16string contents = fromUtf8(fmt::format("\\W{:6.2f};", text.widthFactor()));
    ConvertTextCodesToMText(contents, text.textString());
    CopyTextPlacementToMText(mtext, text, contents);
}

void CopyTextPlacementToMText(AcDbMText& mtext, const AcDbText& text, std::u16string_view contents) {
    mtext.setTextHeight(text.height());
    mtext.setNormal(text.normal());
    mtext.setContents(contents);
    mtext.setTextStyle(text.textStyle());
    mtext.setRotation(text.rotation());
    mtext.setPropertiesFrom(text);
    // Needs the normal and rotation set above, because it reverses what the multiline text already
    // has.
    mirrorLike(mtext, text);
    mtext.setAttachment(attachmentFromTextAlignment(text));
    mtext.setLocation(AcGePoint3d::kOrigin);
    // With the text at (10, 5) and the first fragment measured at (0, -2) from the origin, the
    // location becomes (10, 7).
    mtext.setLocation(AcGePoint3d::kOrigin + firstFragmentOffset(mtext, text));
    copyHyperlinks(text, mtext);
}

} // namespace sheetwright

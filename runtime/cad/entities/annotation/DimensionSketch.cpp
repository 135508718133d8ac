/*
 * Makes the entities of a dimension and collects them until `finish` hands them over. The text's
 * size, middle and angle are kept as state: `setText` measures it, `placeText` fixes where it
 * stands, and the dimension line and arc then leave out what its box covers. Placing the text
 * later would not mend lines already drawn. Without text, lines stay whole.
 */
#include "runtime/cad/entities/annotation/DimensionSketch.h"

#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/tables/AcDbTextStyleTableRecord.h"
#include "runtime/cad/entities/annotation/Arrowhead.h"
#include "runtime/cad/entities/curves/AcDb3dPolyline.h"
#include "runtime/cad/entities/curves/AcDbArc.h"
#include "runtime/cad/entities/curves/AcDbLine.h"
#include "runtime/cad/entities/text/AcDbMText.h"
#include "runtime/cad/geometry/BoxClipping.h"

namespace sheetwright {

DimensionSketch::DimensionSketch(const AcDbDatabase& database, AcDbDimVariables style)
    : database_(database), style_(std::move(style)) {}

void DimensionSketch::add(std::unique_ptr<AcDbEntity> part, int colorIndex, int lineWeight,
                          AcDbObjectId linetypeId) {
    part->setColorIndex(colorIndex);
    part->setLineWeight(static_cast<AcDb::LineWeight>(lineWeight));
    // A linetype that leads to no object falls back to ByBlock, as does a part added without one.
    part->setLinetype(objectOf(linetypeId) ? linetypeId : database_.byBlockLinetype());
    part->setTransparency(AcCmTransparency::byBlock());
    parts_.push_back(std::move(part));
}

void DimensionSketch::setText(std::u16string contents) {
    if (contents.empty())
        return;
    const auto* textStyle = objectOf<AcDbTextStyleTableRecord>(style_.dimtxsty);
    auto text = std::make_unique<AcDbMText>();
    text->setContents(contents);
    text->setTextStyle(textStyle ? textStyle->objectId() : database_.standardTextStyle());
    // A height fixed in the text style wins over the one in the dimension style.
    text->setTextHeight(textStyle && textStyle->textSize() > 0 ? textStyle->textSize() : style_.dimtxt);
    text->setAttachment(AcDbMText::AttachmentPoint::MiddleCenter);

    // Measured while the text is still unrotated, and after its style, height and attachment are
    // set, since those decide its extents.
    const AcDbExtents ink = text->geomExtents().value_or(AcDbExtents({}, {}));
    // One line counts with its nominal height, so that its letters do not change the layout. Text
    // with paragraph breaks uses its real extents. A width of 10, a height of 2.5 and a gap of 0.5
    // give 11 by 3.5.
    const double lines = contents.find(u"\\P") == std::u16string::npos ? text->textHeight() : ink.size().y;
    textSize_ = AcGeVector2d(ink.size().x, lines) + AcGeVector2d(2, 2) * std::abs(style_.dimgap);
    // Taken before the entity moves into the list, so that `placeText` can still reach it.
    text_ = text.get();
    add(std::move(text), style_.dimclrt, AcDb::kLnWtByBlock);
}

double DimensionSketch::textReach(const AcGeVector2d& direction, double angle) const {
    // Turning the direction back lets the box be treated as upright. An 11 by 3.5 box reaches 5.5
    // along its own baseline and 1.75 across it.
    const AcGeVector2d local = direction.rotatedBy(-angle);
    return (std::abs(local.x) * textSize_.x + std::abs(local.y) * textSize_.y) / 2;
}

void DimensionSketch::placeText(const AcGePoint2d& middle, double angle) {
    textMiddle_ = middle;
    textAngle_ = angle;
    if (text_) {
        text_->setLocation(AcGePoint3d(middle));
        text_->setRotation(angle);
    }
}

AcGePoint2d DimensionSketch::inTextFrame(const AcGePoint2d& point) const {
    // Only moves and turns, so a fraction along a line in this frame is the same fraction along
    // the original.
    return AcGePoint2d::kOrigin + (point - textMiddle_).rotatedBy(-textAngle_);
}

// A little less than the gap, so that a line on which the text stands stays whole.
AcDbExtents2d DimensionSketch::textBox() const {
    const AcGeVector2d half = textSize_ * 0.49;
    return {AcGePoint2d::kOrigin - half, AcGePoint2d::kOrigin + half};
}

bool DimensionSketch::textCovers(const AcGePoint2d& point) const {
    return text_ && textBox().contains(inTextFrame(point));
}

void DimensionSketch::addLine(const AcGePoint2d& from, const AcGePoint2d& to) {
    if (!from.isEqualTo(to))
        add(std::make_unique<AcDbLine>(AcGePoint3d(from), AcGePoint3d(to)), style_.dimclrd, style_.dimlwd,
            style_.dimltype);
}

void DimensionSketch::dimensionLine(const AcGePoint2d& from, const AcGePoint2d& to) {
    // Suppressing one side drops just its arrowhead. The line goes when both are suppressed.
    if (style_.dimsd1 && style_.dimsd2)
        return;
    const AcGePoint2d start = inTextFrame(from);
    const auto covered =
        text_ ? clipLineToBox(start, inTextFrame(to) - start, kSegmentRange, textBox()) : std::nullopt;
    if (!covered)
        return addLine(from, to);
    // If the text covers 3 to 7 of a line from 0 to 10, the pieces are 0 to 3 and 7 to 10. Where
    // it reaches past an end, that piece has no length and `addLine` drops it.
    addLine(from, interpolate(from, to, covered->lowerBound()));
    addLine(interpolate(from, to, covered->upperBound()), to);
}

void DimensionSketch::dimensionArc(const AcGePoint2d& center, double radius, double startAngle,
                                   double sweep) {
    constexpr int kSteps = 360;
    const auto angleAt = [&](int step) { return startAngle + sweep * step / kSteps; };
    const auto shows = [&](int step) {
        return !textCovers(center + AcGeVector2d::atAngle(angleAt(step)) * radius);
    };
    // Tests the arc at 361 angles and draws an arc for each unbroken run that the text leaves
    // free. The gap is thus exact to one step, a quarter of a degree for a sweep of 90.
    for (int first = 0; first < kSteps; ++first) {
        if (!shows(first))
            continue;
        int last = first;
        while (last < kSteps && shows(last + 1))
            ++last;
        add(std::make_unique<AcDbArc>(AcGePoint3d(center), AcGeVector3d::kZAxis, radius, angleAt(first),
                                      angleAt(last)),
            style_.dimclrd, style_.dimlwd, style_.dimltype);
        first = last;
    }
}

void DimensionSketch::extensionLine(End end, const AcGePoint2d& origin, const AcGePoint2d& foot) {
    const double length = origin.distanceTo(foot);
    if ((end == End::First ? style_.dimse1 : style_.dimse2) || origin.isEqualTo(foot))
        return;
    // The check above has to come first, as the division needs two distinct points.
    const AcGeVector2d outward = (foot - origin) / length;
    // A fixed length is counted back from the foot, but never eats into the offset. With a length
    // of 10 and an offset of 1, a fixed length of 3 starts the line at 7, and one of 20 starts it
    // at 1.
    const double offset = style_.dimfxlon ? std::max(style_.dimexo, length - style_.dimfxl) : style_.dimexo;
    add(std::make_unique<AcDbLine>(AcGePoint3d(origin + outward * offset),
                                   AcGePoint3d(foot + outward * style_.dimexe)),
        style_.dimclre, style_.dimlwe, end == End::First ? style_.dimltex1 : style_.dimltex2);
}

void DimensionSketch::extensionPath(std::vector<AcGePoint3d> points) {
    add(std::make_unique<AcDb3dPolyline>(std::move(points), false), style_.dimclre, style_.dimlwe,
        style_.dimltex1);
}

void DimensionSketch::arrowhead(End end, const AcGePoint2d& tip, const AcGeVector2d& direction) {
    if (end == End::First ? style_.dimsd1 : style_.dimsd2)
        return;
    // Ticks take precedence over arrow blocks. The stroke extends `dimtsz` both along and across
    // the line on either side of the tip.
    if (hasTicks()) {
        const AcGeVector2d half = (direction + direction.perpVector()) * style_.dimtsz;
        return addLine(tip - half, tip + half);
    }
    const AcDbObjectId separate = end == End::First ? style_.dimblk1 : style_.dimblk2;
    const Arrowhead arrow{.blockId = style_.dimsah ? separate : style_.dimblk,
                          .tip = AcGePoint3d(tip),
                          .direction = AcGeVector3d(direction),
                          .normal = AcGeVector3d::kZAxis,
                          .size = style_.dimasz};
    if (arrow.size > 0)
        add(arrow.entity(), style_.dimclrd, style_.dimlwd);
}

void DimensionSketch::centerMark(const AcGePoint2d& center) {
    // A `dimcen` of 0 leaves no mark, since both lines then have no length.
    for (const AcGeVector2d& axis : {AcGeVector2d::kXAxis, AcGeVector2d::kYAxis})
        addLine(center - axis * style_.dimcen, center + axis * style_.dimcen);
}

} // namespace sheetwright

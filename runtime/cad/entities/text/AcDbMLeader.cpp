/*
 * Turns a multileader into simpler entities: its text or block, an optional frame, and for each
 * branch the leader lines, arrowheads, landing and underlines. An assembler made for each explode
 * first settles the look from the style and the overrides and lays out the text, since frame and
 * underlines are placed by its ink. Transforming works on the stored points, sizes and content,
 * from which the next explode builds afresh.
 */
#include "runtime/cad/entities/text/AcDbMLeader.h"

#include "runtime/cad/database/tables/AcDbBlockTableRecord.h"
#include "runtime/cad/entities/annotation/Arrowhead.h"
#include "runtime/cad/entities/blocks/AcDbBlockReference.h"
#include "runtime/cad/entities/curves/AcDb3dPolyline.h"
#include "runtime/cad/entities/curves/AcDbSpline.h"
#include "runtime/cad/entities/text/AcDbAttribute.h"
#include "runtime/cad/entities/text/AcDbAttributeDefinition.h"
#include "runtime/cad/entities/text/AcDbMText.h"
#include "runtime/cad/typeset/TypesetText.h"

namespace sheetwright {

RX_DEFINE_CLASS(AcDbMLeader, AcDbEntity, u"MULTILEADER");

namespace {

using Points = std::vector<AcGePoint3d>;

// Each property comes from the style unless its override bit is set. Without a style the leader's
// own look holds, whatever the bits say.
MLeaderLook effectiveLook(const AcDbMLeader::Data& data) {
    const auto* style = objectOf<AcDbMLeaderStyle>(data.styleId);
    if (!style)
        return data.look;
    const auto lookFor = [&](AcDbMLeader::Override bit) -> const MLeaderLook& {
        return data.overrides & bit ? data.look : style->look();
    };
    return {
        .lineShape = lookFor(AcDbMLeader::kLineShape).lineShape,
        .lineColor = lookFor(AcDbMLeader::kLineColor).lineColor,
        .linetypeId = lookFor(AcDbMLeader::kLinetype).linetypeId,
        .lineWeight = lookFor(AcDbMLeader::kLineWeight).lineWeight,
        .arrowBlockId = lookFor(AcDbMLeader::kArrowBlock).arrowBlockId,
        .hasLanding = lookFor(AcDbMLeader::kHasLanding).hasLanding,
        .textFramed = lookFor(AcDbMLeader::kTextFramed).textFramed,
    };
}

// A linetype that can't be found counts as ByBlock too.
bool isByBlockLinetype(AcDbObjectId linetypeId) {
    const auto* record = objectOf<AcDbSymbolTableRecord>(linetypeId);
    return !record || equalsIgnoringCase(record->getName(), u"ByBlock");
}

} // namespace

// Serves a single explode: assemble() can be called only on an expiring object, because it moves
// the pieces out. It refers to the leader's data, so the leader must outlive it.
class AcDbMLeader::Assembler {
public:
    explicit Assembler(const AcDbMLeader& leader)
        : leader_(leader), data_(leader.data_), look_(effectiveLook(data_)) {
        if (data_.text)
            text_ = typeset::layOut(*data_.text);
    }

    AcDbEntityList assemble() && {
        // The content comes first, so that its mask hides none of the lines.
        if (data_.text)
            leader_.addPiece(pieces_, std::make_unique<AcDbMText>(*data_.text), data_.contentColor);
        if (data_.block)
            addBlock(*data_.block);
        if (look_.textFramed && text_.ink.isValid())
            addFrame();
        if (look_.lineShape != MLeaderLook::LineShape::Invisible) {
            for (const Branch& branch : data_.branches)
                addBranch(branch);
        }
        return std::move(pieces_);
    }

private:
    void addBlock(const BlockContent& content) {
        const auto* block = objectOf<AcDbBlockTableRecord>(content.blockId);
        if (!block)
            return;
        // Moves the block's base point to the origin first, so that it lands on the origin of the
        // placement.
        const AcGeMatrix3d transform =
            content.placement * AcGeMatrix3d::translation(-block->origin().asVector());
        auto reference = std::make_unique<AcDbBlockReference>(content.placement.origin(), content.blockId);
        reference->setBlockTransform(transform);
        // Read back from the finished reference, because attributes whose definition is ByBlock
        // take the colour that the reference ended up with.
        const AcCmEntityColor color =
            leader_.addPiece(pieces_, std::move(reference), data_.contentColor).color();

        for (const AttributeValue& value : content.attributes) {
            const auto* definition = objectOf<AcDbAttributeDefinition>(value.definitionId);
            if (!definition)
                continue;
            auto attribute = std::make_unique<AcDbAttribute>(*definition, value.text);
            // A new attribute is still in the block's coordinates and needs the same transform as
            // the reference.
            attribute->transformBy(transform);
            leader_.addPiece(pieces_, std::move(attribute),
                             definition->color().isByBlock() ? color : definition->entityColor());
        }
    }

    void addFrame() {
        // The gap is added in the text's own plane, so the frame turns with the text.
        const auto corners = typeset::cornersOf(text_.ink.grownBy(data_.landingGap), text_.toWorld);
        addLinePiece(std::make_unique<AcDb3dPolyline>(Points(corners.begin(), corners.end()), true),
                     look_.lineColor);
    }

    void addBranch(const Branch& branch) {
        const AcGePoint3d landingEnd = branch.fromAboveOrBelow ? branch.point : branch.point + branch.landing;
        // With a point at (10, 0) and a landing of (2, 0), the lines end at (10, 0) and a segment
        // goes on to (12, 0). Without a landing the lines run to (12, 0) themselves, and the
        // segment has no length and is left out.
        const AcGePoint3d meeting = look_.hasLanding ? branch.point : landingEnd;
        for (const Line& line : branch.lines)
            addLine(line, meeting, landingEnd - meeting);
        // A branch without lines shows neither landing nor underline.
        if (branch.lines.empty())
            return;
        addSegment(meeting, landingEnd);
        if (branch.underline != Underline::None && !look_.textFramed && text_.ink.isValid())
            addUnderlines(branch.underline, landingEnd);
    }

    void addLine(const Line& line, const AcGePoint3d& end, const AcGeVector3d& endDirection) {
        if (line.vertices.empty())
            return;
        Points points = line.vertices;
        // The stored vertices start at the arrow's tip; the meeting point is added unless they
        // already end there.
        if (!points.back().isEqualTo(end))
            points.push_back(end);
        // A lone vertex on the meeting point leaves nothing to draw, and the arrow's direction
        // below needs two points.
        if (points.size() < 2)
            return;

        const AcCmEntityColor color = line.color.value_or(look_.lineColor);
        const Arrowhead arrow{.blockId = line.arrowBlockId.value_or(look_.arrowBlockId),
                              .tip = points[0],
                              .direction = (points[0] - points[1]).normal(),
                              .normal = data_.normal,
                              .size = line.arrowSize.value_or(data_.arrowSize)};
        // An arrowhead of size 4 on a first stretch of 3 is left out, and the line then runs all
        // the way to the tip.
        const bool hasRoomForArrow = arrow.size > 0 && points[0].distanceTo(points[1]) >= arrow.size;
        if (hasRoomForArrow) {
            addLinePiece(arrow.entity(), color);
            // The line is cut back to where the arrowhead lets it begin. The arrow's direction was
            // taken from the uncut points.
            points[0] = arrow.lineEnd();
        }

        // The arrow points outwards but the spline runs inwards from the tip, hence the negated
        // start direction. At its other end the spline is given the direction of the landing.
        if (look_.lineShape == MLeaderLook::LineShape::Spline)
            addLinePiece(std::make_unique<AcDbSpline>(
                             AcDbSpline::FitData{points, -arrow.direction, endDirection.normal()}),
                         color);
        else
            addLinePiece(std::make_unique<AcDb3dPolyline>(points, false), color);
    }

    /// The landing is level with the underline, and runs on to the text's far side.
    void addUnderlines(Underline underline, const AcGePoint3d& landingEnd) {
        const AcGePoint2d start = (text_.toWorld.inverse() * landingEnd).xy();
        const double left = text_.ink.minPoint().x;
        const double right = text_.ink.maxPoint().x;
        // Seen in the text's plane, a landing that ends left of the ink's centre is drawn on to
        // the right edge, and the other way round. This also underlines the first line of text.
        addSegment(landingEnd, text_.inWorld({start.x < text_.ink.center().x ? right : left, start.y}));
        if (underline != Underline::AllLines)
            return;
        // The remaining lines keep the first one's distance from its baseline: baselines at 0 and
        // -5 with a landing at -1 put the second underline at -6. The text must have at least one
        // baseline.
        for (const double baseline : std::span(text_.baselines).subspan(1)) {
            const double y = start.y + baseline - text_.baselines.front();
            addSegment(text_.inWorld({left, y}), text_.inWorld({right, y}));
        }
    }

    void addSegment(const AcGePoint3d& from, const AcGePoint3d& to) {
        if (!from.isEqualTo(to))
            addLinePiece(std::make_unique<AcDb3dPolyline>(Points{from, to}, false), look_.lineColor);
    }

    void addLinePiece(std::unique_ptr<AcDbEntity> entity, AcCmEntityColor color) {
        AcDbEntity& piece = leader_.addPiece(pieces_, std::move(entity), color);
        // A ByBlock linetype or line weight is not set, so the piece keeps what addPiece gave it.
        if (!isByBlockLinetype(look_.linetypeId))
            piece.setLinetype(look_.linetypeId);
        if (look_.lineWeight != AcDb::kLnWtByBlock)
            piece.setLineWeight(look_.lineWeight);
    }

    const AcDbMLeader& leader_;
    // Must be declared before the look, which is initialised from it.
    const Data& data_;
    const MLeaderLook look_;
    typeset::TypesetText text_;
    AcDbEntityList pieces_;
};

AcDbEntityList AcDbMLeader::explode() const {
    return Assembler(*this).assemble();
}

Acad::ErrorStatus AcDbMLeader::transformBy(const AcGeMatrix3d& transform) {
    willChange();
    // The text goes first because it can refuse the transform; at that point the block, sizes and
    // branches are still untouched.
    if (data_.text && !data_.text->transformBy(transform))
        return Acad::eCannotScaleNonUniformly;
    if (data_.block)
        data_.block->placement.preMultBy(transform);

    // Taken from a direction within the old plane, so it has to be measured before the normal
    // changes. Scaling by 2 turns an arrow size of 3 into 6.
    const double scale = (transform * data_.normal.perpVector()).length();
    data_.normal = (transform * data_.normal).normal();
    data_.arrowSize *= scale;
    data_.landingGap *= scale;
    for (Branch& branch : data_.branches) {
        branch.point.transformBy(transform);
        branch.landing.transformBy(transform);
        for (Line& line : branch.lines) {
            for (AcGePoint3d& vertex : line.vertices)
                vertex.transformBy(transform);
            // Lines without a size of their own use the common one, which is already scaled.
            if (line.arrowSize)
                *line.arrowSize *= scale;
        }
    }
    return Acad::eOk;
}

ResbufChain AcDbMLeader::dxfGroups() const {
    return planeGroups(normal());
}

} // namespace sheetwright

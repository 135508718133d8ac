// Multileaders and their styles. A multileader's record nests: its context holds the content and the
// branches, a branch holds its lines, and what it overrides of its style comes last.
#include "runtime/cad/dxf/text/TextReaders.h"
#include "runtime/cad/entities/text/AcDbMLeader.h"

#include <algorithm>

namespace sheetwright::dxf {

namespace {

constexpr int kContextStart = 300;
constexpr int kContextEnd = 301;
// 302 is also the text of a block's attribute, and 304 the text of the content. A code alone does
// not tell a mark from a value, so the record is cut into its sections before anything is read.
constexpr int kBranchStart = 302;
constexpr int kBranchEnd = 303;
constexpr int kLineStart = 304;
constexpr int kLineEnd = 305;

/// A style and a multileader have the look under different codes.
struct LookCodes {
    int lineShape, lineColor, linetype, lineWeight, arrowBlock, hasLanding, textFramed;
};

constexpr LookCodes kStyleCodes{173, 91, 340, 92, 341, 291, 292};
// Using the wrong set would go unnoticed: 341 is the arrow block of a style but the linetype of a
// multileader.
constexpr LookCodes kEntityCodes{170, 91, 341, 171, 342, 291, 292};

// By block when the group is missing. Tag::integer gives a value too large for an int as the int
// with the same bits, and the cast undoes that: 3221225472 comes as -1073741824 and is 3221225472
// again.
AcCmEntityColor packedColor(const Groups& groups, int code) {
    AcCmEntityColor color(AcCmEntityColor::kByBlock);
    if (groups.has(code))
        color.setColor(static_cast<std::uint32_t>(groups.integer(code)));
    return color;
}

// Missing groups give shape 1, colour and weight by block, and a landing. A shape out of range
// becomes the nearest one, so 7 becomes 2.
MLeaderLook readLook(const Groups& groups, const LookCodes& codes, ReadContext& context) {
    return {
        .lineShape =
            static_cast<MLeaderLook::LineShape>(std::clamp(groups.integer(codes.lineShape, 1), 0, 2)),
        .lineColor = packedColor(groups, codes.lineColor),
        .linetypeId = context.idOf(groups.handle(codes.linetype)),
        .lineWeight = static_cast<AcDb::LineWeight>(groups.integer(codes.lineWeight, AcDb::kLnWtByBlock)),
        .arrowBlockId = context.idOf(groups.handle(codes.arrowBlock)),
        .hasLanding = groups.flag(codes.hasLanding, true),
        .textFramed = groups.flag(codes.textFramed),
    };
}

// Must be given the context without its branches, where 304 starts a line. Impossible values are
// replaced: a width below zero becomes 0, a spacing factor not above zero becomes 1, and an
// attachment of 9 becomes 3.
typeset::MultilineText readTextContent(const Groups& content, ReadContext& context) {
    constexpr int kExactSpacing = 2;
    const AcGeVector3d normal = content.normal(11);
    const AcDbObjectId styleId = context.idOf(content.handle(340));
    typeset::MultilineText text{
        .contents = context.text(content.raw(304)),
        .styleId = styleId,
        .location = content.point(12),
        .normal = normal,
        .direction = directionInPlane(content.vector(13), normal),
        .height = usableTextHeight(content.real(41), styleId, context),
        .width = std::max(content.real(43), 0.0),
        .attachment = static_cast<typeset::Attachment>(std::clamp(content.integer(171, 1), 1, 3)),
        .spacing{content.real(45) > 0 ? content.real(45) : 1, content.integer(170) == kExactSpacing},
    };
    if (content.flag(291)) {
        const AcCmEntityColor color = packedColor(content, 91);
        // Once 291 asks for a backdrop it always gets a fill: the paper colour when 292 is set or
        // the colour given is none, otherwise that colour.
        text.backdrop.fill = content.flag(292) || color.isNone() ? typeset::kPaperColor : color;
        text.backdrop.scale = content.real(141, text.backdrop.scale);
    }
    return text;
}

AcDbMLeader::BlockContent readBlockContent(const Groups& content, const Groups& overrides,
                                           ReadContext& context) {
    const AcGeVector3d normal = content.normal(14);
    // The angle is passed on as it is, in radians, whereas the angles of single-line texts are
    // converted from degrees.
    const AcGeVector3d x = normal.perpVector().rotatedBy(content.real(46), normal);
    const AcGeVector3d scale = content.vector(16, {1, 1, 1});
    // The axes carry the scale: with a scale of 2, 3, 1, the block's point (1, 1, 0) lands 2 along
    // its x axis and 3 along its y axis from group 15.
    AcDbMLeader::BlockContent block{
        .blockId = context.idOf(content.handle(341)),
        .placement = AcGeMatrix3d::coordSystem(content.point(15), x * scale.x,
                                               normal.crossProduct(x) * scale.y, normal * scale.z),
    };
    for (const Groups& attribute : overrides.splitAt(330))
        block.attributes.push_back({context.idOf(attribute.handle(330)), context.text(attribute.raw(302))});
    return block;
}

AcDbMLeader::Line readLeaderLine(const Groups& groups, ReadContext& context) {
    enum LineOverride { kColor = 2, kArrowSize = 16, kArrowBlock = 32 };
    // A value counts only when its bit is set here: 18 is 2 + 16, so the colour and the arrow size
    // are taken, and a group 341 is ignored even if present.
    const int overrides = groups.integer(93);
    AcDbMLeader::Line line{.vertices = groups.points(10)};
    if (overrides & kColor)
        line.color = packedColor(groups, 92);
    if (overrides & kArrowSize)
        line.arrowSize = groups.real(40);
    if (overrides & kArrowBlock)
        line.arrowBlockId = context.idOf(groups.handle(341));
    return line;
}

AcDbMLeader::Underline underlineOf(int textAttachment) {
    enum TextAttachment { kUnderBottomLine = 5, kUnderTopLine = 6, kUnderAllLines = 8 };
    if (textAttachment == kUnderAllLines)
        return AcDbMLeader::Underline::AllLines;
    const bool underOne = textAttachment == kUnderBottomLine || textAttachment == kUnderTopLine;
    return underOne ? AcDbMLeader::Underline::OneLine : AcDbMLeader::Underline::None;
}

AcDbMLeader::Branch readBranch(const Groups& groups, const Groups& content, ReadContext& context) {
    // The lines use 10 and 40 again, for their vertices and arrow size, so the branch's point and
    // landing length are read before the first line. Group 271 is sought in the whole branch.
    const Groups own = groups.before(kLineStart);
    const AcGeVector3d towardsContent = own.vector(11).normal();
    AcDbMLeader::Branch branch{
        .point = own.point(10),
        .landing = towardsContent * own.real(40),
        .fromAboveOrBelow = groups.flag(271),
    };
    if (!branch.fromAboveOrBelow) {
        // The landing runs towards the content, so one that runs along the text comes from its
        // left: with text along (1, 0, 0), a landing along (1, 0, 0) takes 174 and one along (-1,
        // 0, 0) takes 175.
        const bool fromLeft = towardsContent.dotProduct(content.vector(13)) >= 0;
        branch.underline = underlineOf(content.integer(fromLeft ? 174 : 175));
    }
    for (const Groups& line : groups.splitAt(kLineStart))
        branch.lines.push_back(readLeaderLine(line.before(kLineEnd), context));
    return branch;
}

} // namespace

EntityPtr readMLeader(const Record& record, ReadContext& context) {
    // Codes change their meaning between the sections: 90 is the text colour in the content but
    // the mask of overrides after the context, and 340 is the text style in the one and the
    // multileader style in the other.
    const Groups nested = record.after(kContextStart).before(kContextEnd);
    const Groups content = nested.before(kBranchStart);
    const Groups overrides = record.after(kContextEnd);
    // The normal of the plane that these two axes span. Parallel axes span none, and the z axis is
    // used instead.
    const AcGeVector3d normal = content.vector(111).crossProduct(content.vector(112));

    AcDbMLeader::Data data{
        .styleId = context.idOf(overrides.handle(340)),
        .look = readLook(overrides, kEntityCodes, context),
        .overrides = static_cast<std::uint32_t>(overrides.integer(90)),
        .normal = normal.isZeroLength() ? AcGeVector3d::kZAxis : normal.normal(),
        .arrowSize = content.real(140),
        .landingGap = content.real(145),
    };
    // Text wins when both flags are set. With neither, the multileader has only its branches.
    if (content.flag(290)) {
        data.text = readTextContent(content, context);
        data.contentColor = packedColor(content, 90);
    } else if (content.flag(296)) {
        data.block = readBlockContent(content, overrides, context);
        data.contentColor = packedColor(content, 93);
    }
    // Cutting each branch at its end keeps groups of the context that come later out of the last
    // one.
    for (const Groups& branch : nested.splitAt(kBranchStart))
        data.branches.push_back(readBranch(branch.before(kBranchEnd), content, context));
    return std::make_unique<AcDbMLeader>(std::move(data));
}

ObjectPtr readMLeaderStyle(const Record& record, ReadContext& context) {
    return std::make_unique<AcDbMLeaderStyle>(readLook(record, kStyleCodes, context));
}

} // namespace sheetwright::dxf

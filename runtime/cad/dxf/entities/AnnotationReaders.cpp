/*
 * Builds dimensions, leaders and multilines from their groups. A dimension is shown by a block;
 * when that block is missing or empty as the record is read, a step is queued that checks again
 * later and, for a plain DIMENSION, has the block computed from the definition gathered here.
 * Leaders and multilines need no such step, as their geometry is handed over complete when they
 * are created.
 */
#include "runtime/cad/database/tables/AcDbBlockTableRecord.h"
#include "runtime/cad/dxf/entities/EntityReaders.h"
#include "runtime/cad/entities/annotation/AcDbDimension.h"
#include "runtime/cad/entities/annotation/AcDbLeader.h"
#include "runtime/cad/entities/annotation/AcDbMline.h"
#include "runtime/system/Diagnostics.h"

namespace sheetwright::dxf {
namespace {

using Kind = AcDbDimension::Kind;

// Group 70 packs the kind into its low three bits and flags above them: 198 = 128 + 64 + 6 means
// kind 6, measured along x, with placed text.
enum DimensionFlag { kKindMask = 7, kMeasuresX = 64, kHasPlacedText = 128 };

std::unique_ptr<AcDbDimension> newDimension(std::string_view type, Kind kind) {
    if (type == "ARC_DIMENSION")
        return std::make_unique<AcDbArcDimension>();
    if (type == "LARGE_RADIAL_DIMENSION")
        return std::make_unique<AcDbRadialDimensionLarge>();
    switch (kind) {
    case Kind::Aligned:
        return std::make_unique<AcDbAlignedDimension>();
    case Kind::TwoLineAngular:
        return std::make_unique<AcDb2LineAngularDimension>();
    case Kind::Diametric:
        return std::make_unique<AcDbDiametricDimension>();
    case Kind::Radial:
        return std::make_unique<AcDbRadialDimension>();
    case Kind::ThreePointAngular:
        return std::make_unique<AcDb3PointAngularDimension>();
    case Kind::Ordinate:
        return std::make_unique<AcDbOrdinateDimension>();
    // A kind without a case of its own becomes a rotated dimension, so the result is never null.
    default:
        return std::make_unique<AcDbRotatedDimension>();
    }
}

AcDbDimension::Definition definitionOf(const Record& record, ReadContext& context) {
    // Groups 10, 13, 14 and 15 hold world coordinates and must be turned into the plane of the
    // dimension, where their height is dropped. Groups 11 and 16 are stored in that plane already
    // and are read as they are.
    const AcGeMatrix3d toPlane = AcGeMatrix3d::worldToPlane(record.normal());
    const auto inPlane = [&](int code) { return (toPlane * record.point(code)).xy(); };
    // Bit 128 also decides what (0, 0) in group 11 means: a real place for the text when it is
    // set, no place when it is clear.
    const int flags = record.integer(70);
    // Producers that leave the layout to their readers write the origin for the text's place.
    const bool hasTextPosition =
        record.has(11) && ((flags & kHasPlacedText) || record.point2d(11) != AcGePoint2d::kOrigin);
    return {.kind = static_cast<Kind>(flags & kKindMask),
            .definitionPoint = inPlane(10),
            .firstPoint = inPlane(13),
            .secondPoint = inPlane(14),
            .vertexPoint = inPlane(15),
            .arcPoint = record.point2d(16),
            .textPosition = hasTextPosition ? std::optional(record.point2d(11)) : std::nullopt,
            .rotation = record.radians(50),
            .textRotation = record.radians(53),
            .measuresX = (flags & kMeasuresX) != 0,
            .text = context.text(record.raw(1)),
            .styleId = context.dimStyle(record.raw(3))};
}

bool hasContent(AcDbObjectId blockId) {
    const auto* block = objectOf<AcDbBlockTableRecord>(blockId);
    return block && !block->entityIds().empty();
}

AcDbMline::Vertex mlineVertexOf(const Groups& groups) {
    AcDbMline::Vertex vertex{groups.point(11), groups.vector(13), {}};
    for (const Groups& element : groups.splitAt(74)) {
        // The first distance is kept apart from the rest: 0.5, 0, 2 becomes {0.5, {0, 2}}. An
        // element without distances still adds an empty run, so that runs and elements keep the
        // same order and number.
        const std::vector<double> distances = element.reals(41);
        if (distances.empty())
            vertex.runs.emplace_back();
        else
            vertex.runs.push_back({distances.front(), {distances.begin() + 1, distances.end()}});
    }
    return vertex;
}

} // namespace

EntityPtr readDimension(const Record& record, ReadContext& context) {
    AcDbDimension::Definition definition = definitionOf(record, context);
    std::unique_ptr<AcDbDimension> dimension = newDimension(record.type, definition.kind);
    dimension->setNormal(record.normal());
    dimension->setDimBlock(context.block(record.raw(2)), {record.real(12), record.real(22), record.real(31)});
    if (hasContent(dimension->dimBlockId()))
        return dimension;

    // The block may yet come.
    context.whenRead(
        [entity = dimension.get(), definition = std::move(definition), isPlain = record.type == "DIMENSION"] {
            // This runs after readDimension may have returned, so it holds its own definition and
            // a bare pointer to an entity that the database owns by then. A block that has been
            // filled in the meantime is left as it is.
            if (hasContent(entity->dimBlockId()))
                return;
            if (isPlain)
                entity->recomputeDimBlock(definition);
            else
                warn("arc or jogged dimension without its block not drawn");
        });
    return dimension;
}

EntityPtr readLeader(const Record& record, ReadContext& context) {
    constexpr int kEndsAtText = 0;
    constexpr int kEndsAtNothing = 3;
    AcDbLeader::Definition definition;
    definition.vertices = record.points(10);
    definition.normal = record.normal();
    definition.hasArrowhead = record.flag(71, true);
    definition.isSplined = record.flag(72);
    definition.styleId = context.dimStyle(record.raw(3));
    // Without group 73 the leader counts as ending at nothing, and the direction toward the text
    // and its width then keep their defaults.
    if (record.integer(73, kEndsAtNothing) == kEndsAtText) {
        const AcGeVector3d horizontal = record.vector(211, record.normal().perpVector());
        definition.towardText = record.flag(74, true) ? -horizontal : horizontal;
        definition.textWidth = record.real(41);
    }
    return std::make_unique<AcDbLeader>(std::move(definition));
}

EntityPtr readMline(const Record& record, ReadContext& context) {
    enum Flag { kClosed = 2, kNoStartCap = 4, kNoEndCap = 8 };
    const int flags = record.integer(71);
    // The cap flags say what to leave out, hence the negations: 6 = 2 + 4 gives a closed path
    // without a start cap but with an end cap.
    AcDbMline::Path path{{}, (flags & kClosed) != 0, !(flags & kNoStartCap), !(flags & kNoEndCap)};
    for (const Groups& vertex : record.splitAt(11))
        path.vertices.push_back(mlineVertexOf(vertex));

    auto mline = std::make_unique<AcDbMline>(std::move(path));
    mline->setNormal(record.normal());
    mline->setStyle(context.idOf(record.handle(340)));
    return mline;
}

} // namespace sheetwright::dxf

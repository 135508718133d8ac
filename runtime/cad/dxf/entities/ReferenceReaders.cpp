/*
 * Reads block inserts, tables, viewports, images, underlays and OLE frames, each from a single
 * record. Names and handles become object ids through the context, and missing codes get their
 * defaults where they are read. Numbers that would spoil the drawing, such as huge grids or
 * percentages out of range, are brought into range first. A viewport can take its view from either
 * of two places, and the older one overrides what was set before it.
 */
#include "runtime/cad/database/tables/AcDbBlockTableRecord.h"
#include "runtime/cad/dxf/CommonGroups.h"
#include "runtime/cad/dxf/entities/EntityReaders.h"
#include "runtime/cad/dxf/proxy/ProxyReader.h"
#include "runtime/cad/entities/blocks/AcDbMInsertBlock.h"
#include "runtime/cad/entities/blocks/AcDbViewport.h"
#include "runtime/cad/entities/references/AcDbOle2Frame.h"
#include "runtime/cad/entities/references/AcDbRasterImage.h"
#include "runtime/cad/entities/references/AcDbUnderlayReference.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/Limits.h"

namespace sheetwright::dxf {
namespace {

// Cells without a spacing would only cover each other.
AcDbMInsertBlock::Grid gridOf(const Record& record) {
    AcDbMInsertBlock::Grid grid{1, 1, record.real(44), record.real(45)};
    // Columns end up between 1 and the limit, which the division below relies on.
    if (grid.columnSpacing != 0)
        grid.columns = std::clamp(record.integer(70), 1, limits::kMaxInsertCells);
    if (grid.rowSpacing != 0)
        grid.rows = std::max(record.integer(71), 1);
    // Dividing avoids the overflow that rows times columns could cause. With a limit of 1000, 300
    // columns would leave 3 rows. At least one row remains, since columns never exceed the limit.
    if (grid.rows > limits::kMaxInsertCells / grid.columns) {
        warn("multiple insert with too many cells cut short");
        grid.rows = limits::kMaxInsertCells / grid.columns;
    }
    return grid;
}

AcDbViewport::View viewOf(const Record& record) {
    // Without a view height in 45 the viewport's own height in 41 is used, which shows the model
    // at a scale of 1 to 1.
    return {.center = record.point2d(12),
            .height = record.real(45, record.real(41, 1)),
            .target = record.point(17),
            .direction = record.vector(16, AcGeVector3d::kZAxis),
            .twist = record.radians(51),
            .lensLength = record.real(42, 50),
            .frontClipDistance = record.real(43),
            .backClipDistance = record.real(44)};
}

// R12 keeps the view in extended data, where only their order tells the values apart.
void readOldView(const Record& record, AcDbViewport& viewport, ReadContext& context) {
    const Groups data = record.extendedDataOf("ACAD").after(AcDb::kDxfXdAsciiString, "MVIEW");
    const std::vector<AcGePoint3d> points = data.points(AcDb::kDxfXdXCoord);
    const std::vector<double> reals = data.reals(AcDb::kDxfXdReal);
    // Too few values leave the viewport just as it was, flags and frozen layers included.
    if (points.size() < 2 || reals.size() < 7)
        return;
    // The points are target and direction. The reals are twist in degrees, height, centre x and y,
    // lens length, and the front and back clip distances.
    viewport.setView({.center = {reals[2], reals[3]},
                      .height = reals[1],
                      .target = points[0],
                      .direction = points[1].asVector(),
                      .twist = toRadians(reals[0]),
                      .lensLength = reals[4],
                      .frontClipDistance = reals[5],
                      .backClipDistance = reals[6]});
    // The search starts at the first real, so an integer ahead of the reals is not taken for the
    // view mode.
    const int viewMode = data.from(AcDb::kDxfXdReal).integer(AcDb::kDxfXdInteger16);
    // Replaces the flags set from 90 and keeps three bits of the view mode.
    viewport.setStatusFlags(
        viewMode & (AcDbViewport::kPerspective | AcDbViewport::kFrontClip | AcDbViewport::kBackClip));

    // Layers are listed by name here, not by handle as in frozenLayersOf.
    constexpr int kFrozenLayerName = 1003;
    AcDbObjectIdArray frozen;
    for (const Tag& tag : data)
        if (tag.code == kFrozenLayerName)
            frozen.push_back(context.layer(tag.raw()));
    viewport.setFrozenLayerList(std::move(frozen));
}

// Both codes hold handles of frozen layers, and the order of the record is kept.
AcDbObjectIdArray frozenLayersOf(const Record& record, ReadContext& context) {
    AcDbObjectIdArray frozen;
    for (const Tag& tag : record)
        if (tag.code == 331 || tag.code == 341)
            frozen.push_back(context.idOf(tag.handle()));
    return frozen;
}

// The result lies within 0 to 100 and so fits the 8-bit fields that the callers cast it to.
int percentOf(const Record& record, int code, int fallback) {
    return std::clamp(record.integer(code, fallback), 0, 100);
}

} // namespace

EntityPtr readInsert(const Record& record, ReadContext& context) {
    const AcDbMInsertBlock::Grid grid = gridOf(record);
    // A grid of one cell becomes a plain block reference.
    std::unique_ptr<AcDbBlockReference> reference = grid.rows > 1 || grid.columns > 1
                                                        ? std::make_unique<AcDbMInsertBlock>(grid)
                                                        : std::make_unique<AcDbBlockReference>();
    reference->setBlockTableRecord(context.insertedBlock(record.raw(2)));
    reference->setNormal(record.normal());
    // The normal has to be set first, because the stored point is converted with the plane that it
    // defines.
    reference->setPosition(pointInPlane(record, 10, reference->normal()));
    // Flat drawings get by with a z scale of 0, which would leave the transform without an inverse.
    reference->setScaleFactors(
        {record.real(41, 1), record.real(42, 1), record.flag(43) ? record.real(43) : 1});
    reference->setRotation(record.radians(50));
    return reference;
}

EntityPtr readTable(const Record& record, ReadContext& context) {
    // Read from this subclass alone, so that the same codes in the table's other parts do not get
    // in the way.
    const Groups placement = record.subclass("AcDbBlockReference");
    const AcDbObjectId blockId = context.block(placement.raw(2));
    // A missing or empty block has nothing to show, so the picture stored with the table stands in
    // for it. Without a picture either, the table is still created.
    if (const auto* block = objectOf<AcDbBlockTableRecord>(blockId); !block || block->entityIds().empty())
        if (EntityPtr picture = readProxy(record, context))
            return picture;

    const AcGeVector3d normal = placement.normal();
    auto table = std::make_unique<AcDbTable>(pointInPlane(placement, 10, normal),
                                             context.insertedBlock(placement.raw(2)));
    table->setNormal(normal);
    // The angle runs about the normal from its perpendicular vector to the direction in 11. With a
    // normal of (0, 0, 1) that vector is (1, 0, 0), so a direction of (0, 1, 0) gives a quarter
    // turn. Without an 11 the angle is 0.
    table->setRotation(normal.perpVector().angleTo(record.vector(11, normal.perpVector()), normal));
    return table;
}

EntityPtr readViewport(const Record& record, ReadContext& context) {
    // Negative sizes count by their magnitude, and missing ones as 1.
    auto viewport = std::make_unique<AcDbViewport>(record.point(10), std::abs(record.real(40, 1)),
                                                   std::abs(record.real(41, 1)), viewOf(record));
    viewport->setNumber(record.integer(69));
    viewport->setStatusFlags(record.integer(90));
    viewport->setFrozenLayerList(frozenLayersOf(record, context));
    viewport->setNonRectClipEntityId(context.idOf(record.handle(340)));
    viewport->setUcs(ucsOf(record));
    viewport->setRenderMode(renderModeOf(record));
    viewport->setShadePlot(shadePlotOf(record.integer(170)));
    viewport->setShadePlotId(context.idOf(record.handle(333)));
    // A record without a view height is taken for an R12 one. This comes last because it replaces
    // the view, status flags and frozen layers set above.
    if (!record.has(45))
        readOldView(record, *viewport, context);
    return viewport;
}

EntityPtr readImage(const Record& record, ReadContext& context) {
    // The two vectors each span a single pixel and the size counts pixels, so a missing size gives
    // an image of one pixel.
    AcDbRasterImage::Definition definition{
        .origin = record.point(10),
        .uPixel = record.vector(11),
        .vPixel = record.vector(12),
        .size = record.point2d(13, {1, 1}).asVector(),
        .displayOptions = record.integer(70, AcDbRasterImage::Definition().displayOptions),
        .brightness = static_cast<std::int8_t>(percentOf(record, 281, 50)),
        .contrast = static_cast<std::int8_t>(percentOf(record, 282, 50)),
        .fade = static_cast<std::int8_t>(percentOf(record, 283, 0)),
        .isClipped = record.flag(280),
        .isClipInverted = record.flag(290),
        .clipBoundary = record.points2d(14)};
    // A wipeout shares the definition but refers to no image, so it is done before the handle in
    // 340 is read.
    if (record.type == "WIPEOUT")
        return std::make_unique<AcDbWipeout>(std::move(definition));
    auto image = std::make_unique<AcDbRasterImage>(std::move(definition));
    image->setImageDefId(context.idOf(record.handle(340)));
    return image;
}

EntityPtr readUnderlay(const Record& record, ReadContext& context) {
    // Bits of 280. Without that code the underlay counts as on, and nothing else is set.
    enum Flag { kClipped = 1, kOn = 2, kMonochrome = 4, kClipsInside = 16 };
    const int flags = record.integer(280, kOn);
    AcDbUnderlayReference::Definition definition{
        .position = pointInPlane(record, 10, record.normal()),
        .scale = {record.real(41, 1), record.real(42, 1), record.real(43, 1)},
        .rotation = record.radians(50),
        .isOn = (flags & kOn) != 0,
        .isMonochrome = (flags & kMonochrome) != 0,
        .isClipped = (flags & kClipped) && record.count(11) > 1,
        .isClipInverted = (flags & kClipsInside) != 0,
        .contrast = static_cast<std::uint8_t>(percentOf(record, 281, 100)),
        .fade = static_cast<std::uint8_t>(percentOf(record, 282, 0)),
        .clipBoundary = record.points2d(11),
        .layers = {}};
    // Only the layers that are off are stored.
    bool listsLayers = false;
    // Extended data is a flat list in which an application name opens a section. The switch is set
    // anew at each name, so strings of other applications are not taken for layers. This has to be
    // done before the definition is moved into the entity.
    for (const Tag& tag : record.extendedData) {
        if (tag.code == group::kApplicationName)
            listsLayers = tag.keyword().ends_with("UnderlayLayerOverrideData");
        else if (listsLayers && tag.code == AcDb::kDxfXdAsciiString)
            definition.layers.push_back({context.text(tag.raw()), AcUnderlayLayer::kOff});
    }

    std::unique_ptr<AcDbUnderlayReference> underlay;
    // A type that begins with neither PDF nor DWF becomes a DGN underlay.
    if (record.type.starts_with("PDF"))
        underlay = std::make_unique<AcDbPdfReference>(std::move(definition));
    else if (record.type.starts_with("DWF"))
        underlay = std::make_unique<AcDbDwfReference>(std::move(definition));
    else
        underlay = std::make_unique<AcDbDgnReference>(std::move(definition));
    underlay->setNormal(record.normal());
    underlay->setDefinitionId(context.idOf(record.handle(340)));
    return underlay;
}

EntityPtr readOleFrame(const Record& record, ReadContext&) {
    // The two points are opposite corners of the frame.
    return std::make_unique<AcDbOle2Frame>(record.point(10), record.point(11), record.bytes(310));
}

} // namespace sheetwright::dxf

/*
 * Fills the symbol tables of the database from the records of the tables section. readTables picks
 * a reader by record type, and the reader gets its table record from declare, which finds it by
 * name or creates it, and then overwrites its properties. For layers, linetypes, text styles and
 * blocks the name is also registered with the context, which other readers ask when they refer to
 * something by name. Reading a name twice therefore changes one record instead of making two.
 */
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/tables/AcDbBlockTableRecord.h"
#include "runtime/cad/database/tables/AcDbDimStyleTableRecord.h"
#include "runtime/cad/database/tables/AcDbLayerTableRecord.h"
#include "runtime/cad/database/tables/AcDbLinetypeTableRecord.h"
#include "runtime/cad/database/tables/AcDbTextStyleTableRecord.h"
#include "runtime/cad/database/tables/AcDbViewTableRecord.h"
#include "runtime/cad/dxf/CommonGroups.h"
#include "runtime/cad/dxf/sections/Sections.h"
#include "runtime/cad/geometry/Angles.h"
#include "runtime/system/Text.h"

namespace sheetwright::dxf {
namespace {

// The record of that name, which is there already when it is a standard one or something has named it before.
template <class Table, class TableRecord>
TableRecord& declare(const Record& record, ReadContext& context, std::u16string name,
                     int handleCode = group::kHandle) {
    Table& table = Table::of(context.database());
    const AcDbHandle handle(record.handle(handleCode));
    // An empty name is not looked up, so each nameless record gets an entry of its own. Only text
    // styles get here without a name, as readTables skips the others.
    auto* declared = objectOf<TableRecord>(name.empty() ? AcDbObjectId() : table.getAt(name));
    if (!declared) {
        auto added = std::make_unique<TableRecord>();
        added->setName(std::move(name));
        // A new record receives its handle while being added. One that existed before is given the
        // file's handle below, so its id, and what already points to it, stays valid.
        declared = objectOf<TableRecord>(table.add(std::move(added), handle));
    } else if (!handle.isNull()) {
        context.database().setHandle(declared->objectId(), handle);
    }
    readObjectGroups(record, *declared, context);
    return *declared;
}

std::u16string nameOf(const Record& record, const ReadContext& context) {
    return context.text(trimmed(record.raw(2)));
}

void readLayer(const Record& record, ReadContext& context) {
    enum Flag { kFrozen = 1, kLocked = 4 };
    auto& layer = declare<AcDbLayerTable, AcDbLayerTableRecord>(record, context, nameOf(record, context));
    // Registered under the raw name from the file, while the record itself bears the trimmed and
    // decoded one.
    context.knowName(ReadContext::Names::Layers, record.raw(2), layer.objectId());
    layer.setIsFrozen(record.integer(70) & kFrozen);
    layer.setIsLocked(record.integer(70) & kLocked);
    // A negative colour number marks the layer as off: -3 is off, 3 is on.
    layer.setIsOff(record.integer(62) < 0);
    layer.setIsPlottable(record.flag(290, true));
    // Without a colour in the record the layer gets the default AcCmColor. If layer "0" is true
    // white, the context is told before intendedColor is called, so that this already counts for
    // the colour of layer "0" itself.
    const AcCmEntityColor color = colorOf(record).value_or(AcCmColor());
    if (layer.getName() == u"0" && color == kTrueWhite)
        context.setWhiteIsForeground();
    layer.setColor(intendedColor(color, context));
    layer.setLineWeight(lineWeightOf(record.integer(370, AcDb::kLnWtByLwDefault)));
    layer.setPlotStyleName(context.idOf(record.handle(390)));

    const AcDbDatabase& database = context.database();
    const AcDbObjectId linetypeId = context.linetype(record.raw(6));
    // ByLayer and ByBlock refer to the layer or block for a linetype, so on a layer they would
    // lead nowhere. Continuous takes their place.
    const bool isIndirect =
        linetypeId == database.byLayerLinetype() || linetypeId == database.byBlockLinetype();
    layer.setLinetypeObjectId(isIndirect ? database.continuousLinetype() : linetypeId);

    // The number is a packed bit pattern, not a quantity. The cast keeps its 32 bits even when the
    // signed value is negative.
    const int transparency = record.extendedDataOf("AcCmTransparency").integer(AcDb::kDxfXdInteger32);
    layer.setTransparency(AcCmTransparency::fromPacked(static_cast<std::uint32_t>(transparency)));
}

// Takes the groups from one 49 up to the next, that is one dash with whatever is drawn on it. Text
// wins over a shape if both bits are set. Flags of 3 mean text with absolute rotation, and 5 a
// shape with absolute rotation.
AcDbLinetypeDash dashOf(const Groups& groups, ReadContext& context) {
    enum Flag { kAbsoluteRotation = 1, kText = 2, kShape = 4, kUpright = 8 };
    const int flags = groups.integer(74);
    AcDbLinetypeDash dash;
    dash.length = groups.real(49);
    // A plain dash has only a length; the remaining fields keep their defaults.
    if (!(flags & (kText | kShape)))
        return dash;
    dash.shapeStyle = context.idOf(groups.handle(340));
    if (flags & kText)
        dash.text = context.text(groups.raw(9));
    else
        dash.shapeNumber = groups.integer(75);
    dash.shapeOffset = {groups.real(44), groups.real(45)};
    // A missing scale counts as 1, since 0 would make the text or shape vanish.
    dash.shapeScale = groups.real(46, 1);
    dash.shapeRotation = groups.radians(50);
    dash.shapeIsUcsOriented = flags & kAbsoluteRotation;
    dash.shapeIsUpright = flags & kUpright;
    return dash;
}

void readLinetype(const Record& record, ReadContext& context) {
    auto& linetype =
        declare<AcDbLinetypeTable, AcDbLinetypeTableRecord>(record, context, nameOf(record, context));
    context.knowName(ReadContext::Names::Linetypes, record.raw(2), linetype.objectId());
    std::vector<AcDbLinetypeDash> dashes;
    for (const Groups& dash : record.splitAt(49))
        dashes.push_back(dashOf(dash, context));
    linetype.setDashes(std::move(dashes));
    context.noteDefined(linetype.objectId());
    // The group holds a character code as a number: 83 is 'S' and gives true, while 65, which is
    // 'A', or a missing group gives false.
    linetype.setIsScaledToFit(record.integer(72) == 'S');
}

void readTextStyle(const Record& record, ReadContext& context) {
    enum Flag { kShapeFile = 1, kVertical = 4 };
    const int flags = record.integer(70);
    auto& style =
        declare<AcDbTextStyleTable, AcDbTextStyleTableRecord>(record, context, nameOf(record, context));
    context.knowName(ReadContext::Names::TextStyles, record.raw(2), style.objectId());
    style.setIsShapeFile(flags & kShapeFile);
    style.setIsVertical(flags & kVertical);
    style.setFileName(context.text(trimmed(record.raw(3))));
    style.setBigFontFileName(context.text(trimmed(record.raw(4))));
    // The sign of the height is dropped, so -2.5 is stored as 2.5.
    style.setTextSize(std::abs(record.real(40)));
    // A width factor that is missing, zero or negative becomes 1; 0.8 is kept.
    style.setXScale(record.real(41) > 0 ? record.real(41) : 1);
    style.setObliquingAngle(record.radians(50));
    style.setFlagBits(record.integer(71));
}

void readDimStyle(const Record& record, ReadContext& context) {
    // Group 5 was taken, by the first of the arrow blocks that R12 gives by name.
    constexpr int kStyleHandle = 105;
    AcDbDimVariables variables;
    // Codes 5 to 7 are held back because they give arrow blocks by name and need a lookup. The
    // other tags go straight to the variables, among them arrows given by handle.
    for (const Tag& tag : record)
        if (tag.code < 5 || tag.code > 7)
            variables.setGroup(tag.code, valueOf(tag, context));
    // Runs after the loop so that an arrow set there is not replaced by a name. Code 5 is taken as
    // a name only in a record without subclass markers, which is how R12 writes it.
    const auto takeArrow = [&](AcDbObjectId& arrow, int code) {
        if (const std::string_view name = record.raw(code);
            !arrow && (code != 5 || !record.has(group::kSubclass)))
            arrow = context.block(name);
    };
    takeArrow(variables.dimblk, 5);
    takeArrow(variables.dimblk1, 6);
    takeArrow(variables.dimblk2, 7);
    // The style's handle is looked for under 105 instead of the usual code. An existing style,
    // such as the standard one that readHeader has filled, has its variables replaced as a whole.
    declare<AcDbDimStyleTable, AcDbDimStyleTableRecord>(record, context, nameOf(record, context),
                                                        kStyleHandle)
        .setVariables(std::move(variables));
}

// Covers the groups that VIEW and VPORT records share. Mode 5, for example, switches on
// perspective and back clipping but not front clipping. A missing lens length counts as 50.
void readCamera(const Record& record, AcDbAbstractViewTableRecord& view) {
    enum Mode { kPerspective = 1, kFrontClip = 2, kBackClip = 4 };
    const int mode = record.integer(71);
    view.setPerspectiveEnabled(mode & kPerspective);
    view.setFrontClipEnabled(mode & kFrontClip);
    view.setBackClipEnabled(mode & kBackClip);
    view.setLensLength(record.real(42, 50));
    view.setFrontClipDistance(record.real(43));
    view.setBackClipDistance(record.real(44));
    view.setRenderMode(renderModeOf(record));
    view.setUcs(ucsOf(record));
}

void readView(const Record& record, ReadContext& context) {
    auto& view = declare<AcDbViewTable, AcDbViewTableRecord>(record, context, nameOf(record, context));
    // The codes differ from those of a viewport: here 10 is the centre and 12 the target, there 12
    // is the centre and 17 the target.
    view.setCenterPoint(record.point2d(10));
    view.setHeight(record.real(40, 1));
    view.setWidth(record.real(41, 1));
    view.setViewDirection(record.vector(11));
    view.setTarget(record.point(12));
    view.setViewTwist(record.radians(50));
    readCamera(record, view);
}

void readViewportConfiguration(const Record& record, ReadContext& context) {
    auto& view =
        declare<AcDbViewportTable, AcDbViewportTableRecord>(record, context, nameOf(record, context));
    view.setCenterPoint(record.point2d(12));
    // Height comes from group 40, else from 45, else it is 1.
    view.setHeight(record.real(40, record.real(45, 1)));
    // Group 41 is a ratio here, not a width as in readView, so the height must be set first. A
    // height of 10 and a ratio of 1.5 give a width of 15.
    view.setWidth(view.height() * record.real(41, 1));
    view.setViewDirection(record.vector(16));
    view.setTarget(record.point(17));
    view.setViewTwist(record.radians(51));
    readCamera(record, view);
}

} // namespace

void readTables(RecordCursor& cursor, ReadContext& context) {
    // A screen split into several viewports has a record for each, all of one name. The first is the current
    // one.
    std::u16string lastConfiguration;
    // Nameless records other than text styles are skipped, and continue still advances the cursor.
    // A VPORT is read only if its name differs from that of the VPORT before it: of "*Active",
    // "*Active", "Left" the first and third are read. Without this, declare would find the same
    // record again and the second viewport would overwrite the current one. The first VPORT always
    // passes, as the remembered name starts empty and blank names do not get this far.
    for (; !cursor.isAtEndOfSection(); cursor.advance()) {
        const Record& record = cursor.record();
        if (record.type == "STYLE")
            readTextStyle(record, context);
        else if (trimmed(record.raw(2)).empty())
            continue;
        else if (record.type == "LAYER")
            readLayer(record, context);
        else if (record.type == "LTYPE")
            readLinetype(record, context);
        else if (record.type == "DIMSTYLE")
            readDimStyle(record, context);
        else if (record.type == "VIEW")
            readView(record, context);
        else if (record.type == "VPORT" &&
                 std::exchange(lastConfiguration, nameOf(record, context)) != nameOf(record, context))
            readViewportConfiguration(record, context);
        else if (record.type == "BLOCK_RECORD")
            context.knowName(
                ReadContext::Names::Blocks, record.raw(2),
                declare<AcDbBlockTable, AcDbBlockTableRecord>(record, context, nameOf(record, context))
                    .objectId());
    }
}

} // namespace sheetwright::dxf

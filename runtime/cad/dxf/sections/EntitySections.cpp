// The two sections that hold entities: BLOCKS, and ENTITIES for model space and the current sheet.
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/tables/AcDbBlockTableRecord.h"
#include "runtime/cad/dxf/CommonGroups.h"
#include "runtime/cad/dxf/entities/EntityReaders.h"
#include "runtime/cad/dxf/entities/PolylineReader.h"
#include "runtime/cad/dxf/proxy/ProxyReader.h"
#include "runtime/cad/dxf/sections/EntitiesAhead.h"
#include "runtime/cad/dxf/sections/Sections.h"
#include "runtime/cad/entities/annotation/AcDbDimension.h"
#include "runtime/cad/entities/blocks/AcDbBlockReference.h"
#include "runtime/cad/entities/text/AcDbFcf.h"
#include "runtime/cad/entities/text/AcDbMLeader.h"
#include "runtime/cad/entities/text/AcDbMText.h"
#include "runtime/cad/entities/text/AcDbText.h"
#include "runtime/system/Diagnostics.h"

namespace sheetwright::dxf {
namespace {

// A record that stays valid while the following ones are read.
class KeptRecord {
public:
    // Copies the groups and the extended data as one run, which relies on the extended data lying
    // right behind the groups in memory.
    explicit KeptRecord(const Record& record)
        : tags_(record.begin(), record.extendedData.end()), record_(record) {
        // The copied record still points at the cursor's tags, so both of its ranges are moved
        // onto the copy. With 10 groups and 3 tags of extended data, the split is at 10.
        const Tag* const split = tags_.data() + (record.end() - record.begin());
        static_cast<Groups&>(record_) = {tags_.data(), split};
        record_.extendedData = {split, tags_.data() + tags_.size()};
    }
    // A copy's record would go on pointing into the tags of the one it was copied from.
    KeptRecord(const KeptRecord&) = delete;
    KeptRecord& operator=(const KeptRecord&) = delete;

    const Record& get() const { return record_; }

private:
    std::vector<Tag> tags_;
    Record record_;
};

// Any other bad number has become 0, which does little harm. A bad x or y would send a line across the sheet.
bool isMisplaced(const Record& record) {
    // Codes 10 to 19 hold x and 20 to 29 hold y. A bad z, from 30 on, doesn't count as misplaced.
    const auto isBadCoordinate = [](const Tag& tag) {
        return tag.isBadNumber && tag.code >= 10 && tag.code < 30;
    };
    if (!record.hasBadNumber)
        return false;
    const bool misplaced = std::any_of(record.begin(), record.end(), isBadCoordinate);
    // Warns in both cases, so a record with a bad number is refused when read ahead and comes back
    // here in its turn.
    warn(misplaced ? "entity or vertex with a coordinate that is no number left out"
                   : "malformed number of an entity taken as 0");
    return misplaced;
}

std::string whyNotDrawn(const Record& record, const ReadContext& context) {
    // readPolyline takes the vertices that directly follow their polyline, so one that arrives
    // here stands alone.
    if (record.type == "VERTEX")
        return "vertex without its polyline not drawn";
    if (record.type == "ACAD_PROXY_ENTITY")
        return "proxy entity without a stored picture not drawn";
    return "unknown entity " + typeInWarning(record, context) + " not drawn";
}

// Stands in for a reader when the type has none. Damage has been warned of already, so a second
// warning would count the same record twice; a SEQEND only closes a run and draws nothing.
EntityPtr readUnknown(const Record& record, ReadContext& context) {
    ProxyPicture picture = readProxyPicture(record, context);
    // A light is no part of the picture.
    if (!picture.entity && !picture.isDamaged && record.type != "SEQEND" && record.type != "LIGHT")
        warn(whyNotDrawn(record, context));
    return std::move(picture.entity);
}

// Adds what entities of all types share, once the type's own reader is done. A null entity passes
// through and stays null, so readers may give up freely.
ReadEntity finished(EntityPtr entity, const Record& record, ReadContext& context) {
    if (entity)
        readEntityGroups(record, *entity, context);
    return {std::move(entity), handleOf(record)};
}

ReadEntity readSingle(RecordCursor& cursor, ReadContext& context, ReadEntity read) {
    // Nothing read ahead can mean a refused record or one that gives no entity. Reading it now
    // settles which, and gives its warnings in the file's order.
    if (!read.entity)
        read = readEntity(cursor.record(), context);
    // Comes last, since the cursor's record is good only until the cursor moves.
    cursor.advance();
    return read;
}

ReadEntity readPolyline(RecordCursor& cursor, ReadContext& context) {
    // The polyline's own groups are needed again after its vertices are read, when the cursor's
    // record is long replaced.
    const KeptRecord polyline(cursor.record());
    PolylineReader reader(polyline.get());
    // A misplaced vertex is left out and the polyline goes on with the next. The loop stops at the
    // first other record, which is left for the next call.
    for (cursor.advance(); cursor.isAt("VERTEX"); cursor.advance())
        if (!isMisplaced(cursor.record()))
            reader.addVertex(cursor.record());
    return finished(reader.finish(), polyline.get(), context);
}

/// Whether drawing the entity lays out text, whose fonts are sought among the installed faces.
bool isMadeOfText(const AcDbEntity& entity) {
    // A table's cells, like most dimensions' texts, are texts of its block.
    return AcDbText::cast(&entity) || AcDbMText::cast(&entity) || AcDbDimension::cast(&entity) ||
           AcDbMLeader::cast(&entity) || AcDbFcf::cast(&entity);
}

void noteIfText(const AcDbEntity& entity, ReadContext& context) {
    // The cheap question comes first, so the casts are spared when nothing waits for text.
    if (context.awaitsText() && isMadeOfText(entity))
        context.noteTextRead();
}

// Reads an entity with the vertices or attributes that follow it, and moves past them. What was read ahead is
// of the record at the cursor.
void readInto(AcDbBlockTableRecord& block, RecordCursor& cursor, ReadContext& context, ReadEntity ahead) {
    // A polyline spans several records and is never read ahead, so what was handed in is dropped
    // for it.
    ReadEntity read = cursor.isAt("POLYLINE") ? readPolyline(cursor, context)
                                              : readSingle(cursor, context, std::move(ahead));
    // The cursor has moved on all the same. Attributes behind a reference that gave no entity are
    // then read by the caller's loop as entities of their own.
    if (!read.entity)
        return;
    // The pointer is taken before the entity is moved into the block, since the attributes below
    // still have to reach it.
    AcDbEntity* const entity = read.entity.get();
    noteIfText(*entity, context);
    block.appendAcDbEntity(std::move(read.entity), read.handle);
    // Each attribute is asked for while the cursor stands at it, which keeps the requests in the
    // order of the records. Behind anything but a block reference, an ATTRIB is left to the
    // caller.
    while (cursor.isAt("ATTRIB") && AcDbBlockReference::cast(entity))
        if (ReadEntity attribute = readSingle(cursor, context, takeReadAhead(cursor).read);
            attribute.entity) {
            noteIfText(*attribute.entity, context);
            AcDbBlockReference::cast(entity)->appendAttribute(std::move(attribute.entity), attribute.handle);
        }
}

AcDbBlockTableRecord* startBlock(const Record& record, ReadContext& context) {
    enum Flag { kExternal = 4, kOverlay = 8 };
    // The name may be under code 2 or 3. Without either, the block is found by the handle of its
    // owner.
    const std::string_view name = record.raw(2).empty() ? record.raw(3) : record.raw(2);
    auto* block = objectOf<AcDbBlockTableRecord>(name.empty() ? context.idOf(record.handle(group::kOwner))
                                                              : context.block(name));
    // Without a block, readBlocks leaves out the entities up to the next BLOCK, with a warning for
    // each.
    if (!block)
        return nullptr;
    block->setOrigin(record.point(10));
    // Either flag marks an external reference, but only along with a path. Flags of 4 attach the
    // file, and 8 makes it an overlay.
    if (const int flags = record.integer(70); (flags & (kExternal | kOverlay)) && !record.raw(1).empty())
        block->setExternalReference(context.text(record.raw(1)), flags & kOverlay);
    context.noteDefined(block->objectId());
    return block;
}

// Tells which space an entity of the ENTITIES section belongs to.
class Spaces {
public:
    // Both spaces must exist in the database by now, as they are dereferenced without a check.
    explicit Spaces(ReadContext& context)
        : context_(context), model_(*objectOf<AcDbBlockTableRecord>(context.database().modelSpaceId())),
          paper_(*objectOf<AcDbBlockTableRecord>(context.database().paperSpaceId())) {}

    // Some producers put the entities of every sheet here, and only their owners tell the sheets apart.
    AcDbBlockTableRecord& of(const SpaceMarks& marks) {
        // Entities of one sheet tend to follow each other, so the owner is looked up only when it
        // changes. An owner of 0 at the start matches the initial value and needs no lookup.
        if (marks.owner != lastOwner_) {
            lastOwner_ = marks.owner;
            sheet_ = objectOf<AcDbBlockTableRecord>(context_.idOf(marks.owner));
            // An owner such as model space or an ordinary block is no sheet, and the paper flag
            // decides instead. Names like *Paper_Space0 match as well.
            if (sheet_ && !startsWithIgnoringCase(sheet_->getName(), u"*Paper_Space"))
                sheet_ = nullptr;
        }
        return sheet_ ? *sheet_ : marks.isOnPaper ? paper_ : model_;
    }

private:
    ReadContext& context_;
    AcDbBlockTableRecord& model_;
    AcDbBlockTableRecord& paper_;
    std::uint64_t lastOwner_ = 0;
    AcDbBlockTableRecord* sheet_ = nullptr;
};

} // namespace

// Looks at nothing but the record, so a worker can call it for a record that it may not read
// ahead.
SpaceMarks spaceMarksOf(const Record& record) {
    constexpr int kIsOnPaper = 67;
    return {record.handle(group::kOwner), record.flag(kIsOnPaper)};
}

// Runs on the workers as well as on the reading thread, so it must change shared state only
// through the context, whose view can refuse.
ReadEntity readEntity(const Record& record, ReadContext& context) {
    if (isMisplaced(record))
        return {};
    const EntityReader reader = entityReaderFor(record.type);
    return finished((reader ? reader : readUnknown)(record, context), record, context);
}

void readBlocks(RecordCursor& cursor, ReadContext& context) {
    const ReadingAhead ahead(cursor, context);
    AcDbBlockTableRecord* block = nullptr;
    while (!cursor.isAtEndOfSection()) {
        if (cursor.isAt("BLOCK") || cursor.isAt("ENDBLK")) {
            // A BLOCK also ends the one before it, should its ENDBLK be absent.
            block = cursor.isAt("BLOCK") ? startBlock(cursor.record(), context) : nullptr;
            cursor.advance();
        } else if (block) {
            readInto(*block, cursor, context, takeReadAhead(cursor).read);
        } else {
            // Reached between blocks, and also inside a block that startBlock could not find.
            warn("entity outside any block left out");
            cursor.advance();
        }
    }
}

void readEntities(RecordCursor& cursor, ReadContext& context) {
    const ReadingAhead ahead(cursor, context);
    Spaces spaces(context);
    while (!cursor.isAtEndOfSection()) {
        // Taken before readInto moves the cursor. The marks may be there even when the entity is
        // not, and are worked out here only when no worker got to the record.
        RecordAhead ahead = takeReadAhead(cursor);
        const SpaceMarks marks = ahead.marks ? *ahead.marks : spaceMarksOf(cursor.record());
        readInto(spaces.of(marks), cursor, context, std::move(ahead.read));
    }
}

} // namespace sheetwright::dxf

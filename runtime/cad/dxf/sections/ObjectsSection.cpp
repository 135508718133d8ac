/*
 * Walks the records of the objects section and moves what they describe into the database. The
 * first dictionary is merged into the one the database already has, layouts go through addLayout,
 * and the rest is built by whichever reader is registered for its type. Records without a reader
 * are passed over.
 */
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/layouts/AcDbLayout.h"
#include "runtime/cad/database/objects/AcDbDictionary.h"
#include "runtime/cad/dxf/CommonGroups.h"
#include "runtime/cad/dxf/sections/ObjectReaders.h"
#include "runtime/cad/dxf/sections/Sections.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/Text.h"

namespace sheetwright::dxf {
namespace {

// The database has its named objects already, and lists the layouts itself.
void readNamedObjects(const Record& record, ReadContext& context) {
    AcDbDatabase& database = context.database();
    auto& namedObjects = *objectOf<AcDbDictionary>(database.namedObjectsDictionaryId());
    // The existing dictionary takes over the file's handle, so that references to that handle lead
    // to it. The dictionary read below only lends its entries and is then discarded.
    if (const AcDbHandle handle = handleOf(record); !handle.isNull())
        database.setHandle(namedObjects.objectId(), handle);
    const ObjectPtr read = readDictionary(record, context);
    for (const auto& [name, id] : static_cast<const AcDbDictionary&>(*read).entries())
        if (!equalsIgnoringCase(name, u"ACAD_LAYOUT"))
            namedObjects.setAt(name, id);
}

// An annotative entity holds its shape at one scale itself, and has such a record for every scale.
bool isFurtherAnnotationScale(const Record& record) {
    constexpr int kIsDefault = 290;
    // A record without group 290 counts as the default scale, so it is not skipped and goes on to
    // readObject.
    return record.type.ends_with("OBJECTCONTEXTDATA_CLASS") && !record.flag(kIsDefault, true);
}

void readObject(const Record& record, ReadContext& context) {
    const ObjectReader reader = objectReaderFor(record.type);
    ObjectPtr object = reader ? reader(record, context) : nullptr;
    if (!object)
        return;
    // Must come before the object is moved into the database, since the pointer is empty
    // afterwards.
    readObjectGroups(record, *object, context);
    // Only the groups ahead of the first subclass give the owner; further on the same code can
    // mean something else, such as the sorted block in readDrawOrder.
    const AcDbObjectId ownerId = context.idOf(record.before(group::kSubclass).handle(group::kOwner));
    context.database().addAcDbObject(std::move(object), ownerId, handleOf(record));
}

} // namespace

void readObjects(RecordCursor& cursor, ReadContext& context) {
    // Set by the first DICTIONARY alone, because other types never reach the exchange. Later
    // dictionaries are read as ordinary objects.
    bool hasNamedObjects = false;
    for (; !cursor.isAtEndOfSection(); cursor.advance()) {
        const Record& record = cursor.record();
        if (record.type == "DICTIONARY" && !std::exchange(hasNamedObjects, true))
            readNamedObjects(record, context);
        else if (record.type == "LAYOUT")
            context.database().addLayout(readLayout(record, context), handleOf(record));
        else if (isFurtherAnnotationScale(record))
            warnOnce("annotative objects with several scales are drawn at their default scale");
        else
            readObject(record, context);
    }
}

} // namespace sheetwright::dxf

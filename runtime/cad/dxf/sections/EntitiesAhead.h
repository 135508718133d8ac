// Reading the entities of a section ahead of their turn, on the pool's threads, so that the reading thread
// has only to put them in their blocks in the order of the file.
#pragma once

#include "runtime/cad/dxf/RecordReaders.h"
#include "runtime/cad/dxf/sections/RecordCursor.h"
#include "runtime/cad/rx/AcDbObjectId.h"

#include <optional>

namespace sheetwright::dxf {

struct ReadEntity {
    EntityPtr entity;
    AcDbHandle handle;
};

/// Reads the entity of one record, which may be left out. Its properties and extended data are read with it.
ReadEntity readEntity(const Record& record, ReadContext& context);

/// The groups that tell which space an entity of the ENTITIES section belongs to.
struct SpaceMarks {
    std::uint64_t owner = 0; ///< a handle, or 0
    bool isOnPaper = false;
};

SpaceMarks spaceMarksOf(const Record& record);

/// What was worked out ahead for one record.
struct RecordAhead {
    ReadEntity read; ///< null when the record is to be read in its turn
    std::optional<SpaceMarks> marks;
};

/// While one lives, the records of each batch that the cursor reaches from the one after next are read ahead
/// where they can be, with views of the context as it stands when the batch's scan starts.
class [[nodiscard]] ReadingAhead {
public:
    ReadingAhead(RecordCursor& cursor, const ReadContext& context);
    ReadingAhead(const ReadingAhead&) = delete;
    ReadingAhead& operator=(const ReadingAhead&) = delete;
    ~ReadingAhead();

private:
    RecordCursor& cursor_;
};

/// What was worked out ahead for the record at the cursor; nothing when it was not.
RecordAhead takeReadAhead(const RecordCursor& cursor);

} // namespace sheetwright::dxf

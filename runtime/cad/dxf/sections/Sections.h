// The readers of the sections of a DXF file. Each starts at the section's first record and stops at its end.
#pragma once

#include "runtime/cad/dxf/ReadContext.h"
#include "runtime/cad/dxf/sections/RecordCursor.h"

namespace sheetwright::dxf {

/// The variables of the header are all tags of the record that opens the section.
void readHeader(const Groups& variables, ReadContext& context);
void readTables(RecordCursor& cursor, ReadContext& context);
void readBlocks(RecordCursor& cursor, ReadContext& context);
void readEntities(RecordCursor& cursor, ReadContext& context);
void readObjects(RecordCursor& cursor, ReadContext& context);

/// Once all objects are read, hands the settings that DXF keeps in dictionaries to whom they concern.
void applyDictionarySettings(AcDbDatabase& database);

} // namespace sheetwright::dxf

// What the plot route does to blocks and their references, so that all of them can be taken apart alike.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace sheetwright {

class AcDbBlockReference;
class AcDbDatabase;
class AcDbMInsertBlock;
class AcDbSymbolTable;

/// Binds the external references that are loaded and detaches the rest, then gives every block that
/// references show the origin zero without moving anything.
void BindOrDetachXrefs(AcDbDatabase& database);

/// One reference, with its attributes and in no database, for each cell, row by row.
std::vector<std::unique_ptr<AcDbBlockReference>>
ExplodeMInsertToBlockReferences(const AcDbMInsertBlock& grid);

/// A reference like the given one, without its attributes, its clip and its grid.
std::unique_ptr<AcDbBlockReference> PlainReferenceLike(const AcDbBlockReference& reference);

/// A name for a block or a view that the table does not have.
std::u16string UniqueRecordName(const AcDbSymbolTable& table);

} // namespace sheetwright

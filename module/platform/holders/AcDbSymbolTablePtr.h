// Holders that find a symbol table by its database, and a record by its name.
#pragma once

#include "module/platform/holders/AcSmartPtr.h"
#include "runtime/cad/database/tables/AcDbSymbolTable.h"

#include <string_view>

namespace sheetwright {

template <class Table>
class AcDbSymbolTablePtr : public AcSmartPtr<Table> {
public:
    using AcSmartPtr<Table>::AcSmartPtr;

    explicit AcDbSymbolTablePtr(const AcDbDatabase* database, AcDb::OpenMode mode = AcDb::kForRead)
        : AcSmartPtr<Table>(Table::of(*database).objectId(), mode) {}
};

template <class Record>
class AcDbSymbolTableRecordPtr : public AcSmartPtr<Record> {
public:
    using AcSmartPtr<Record>::AcSmartPtr;

    AcDbSymbolTableRecordPtr(const AcDbSymbolTable* table, std::u16string_view name,
                             AcDb::OpenMode mode = AcDb::kForRead)
        : AcSmartPtr<Record>(table->getAt(name), mode) {}
};

} // namespace sheetwright

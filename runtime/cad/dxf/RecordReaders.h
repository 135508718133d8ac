// Which function reads which kind of record.
//
// To read a new kind of entity or object, write a function of the form below and name it in
// RecordReaders.cpp. It reads only the record's own groups: the handle, the common properties and the
// extended data are read for it.
#pragma once

#include "runtime/cad/dxf/ReadContext.h"

#include <memory>

namespace sheetwright {
class AcDbEntity;
class AcDbObject;
} // namespace sheetwright

namespace sheetwright::dxf {

using EntityPtr = std::unique_ptr<AcDbEntity>;
using ObjectPtr = std::unique_ptr<AcDbObject>;

/// Null leaves the record out. What is returned enters the database, so a later step may keep its address.
using EntityReader = EntityPtr (*)(const Record& record, ReadContext& context);
using ObjectReader = ObjectPtr (*)(const Record& record, ReadContext& context);

/// Null for a type that has no reader.
EntityReader entityReaderFor(std::string_view type);
ObjectReader objectReaderFor(std::string_view type);

} // namespace sheetwright::dxf

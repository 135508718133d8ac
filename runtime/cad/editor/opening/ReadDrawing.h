// Reads a drawing's file, DXF or DWG, into a database that belongs to no document.
#pragma once

#include <memory>
#include <string_view>

namespace sheetwright {

class AcDbDatabase;

/// The database has its layouts, but no external references and no page defaults: those come with opening it
/// as a document. Throws a std::runtime_error whose message names the file.
std::unique_ptr<AcDbDatabase> readDwgFile(std::u16string_view path);

} // namespace sheetwright

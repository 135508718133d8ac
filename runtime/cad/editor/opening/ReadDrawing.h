// Reads a drawing's file, DXF or DWG, into a database that belongs to no document.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string_view>

namespace sheetwright {

class AcDbDatabase;

/// The database has its layouts, but no external references and no page defaults: those come with opening it
/// as a document. Throws a std::runtime_error whose message names the file.
/// A file of more than `maxSize` bytes is not read. `onFirstText` runs as the reader meets the first text.
std::unique_ptr<AcDbDatabase> readDwgFile(std::u16string_view path,
                                          std::uint64_t maxSize = std::numeric_limits<std::uint64_t>::max(),
                                          std::function<void()> onFirstText = {});

} // namespace sheetwright

// Reads a DXF file, text or binary and of any version, into a database.
#pragma once

#include "runtime/cad/dxf/ReadError.h"
#include "runtime/cad/dxf/tags/TagScanner.h"
#include "runtime/system/files/Path.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace sheetwright {
class AcDbDatabase;
}

namespace sheetwright::dxf {

/// Fills a new database with what the file holds; what it leaves out is not made up here. Throws FileError
/// and ReadError. What is lost without the file being useless is a warning. `onFirstText` runs once, in the
/// calling thread, as soon as an entity made of text has been read.
void read(const NativePath& path, AcDbDatabase& database,
          std::uint64_t maxSize = std::numeric_limits<std::uint64_t>::max(),
          std::function<void()> onFirstText = {});

/// Whether messages name lines of the file, which they do not for one that the user has never seen.
using Places = TagScanner::Places;

/// The same from memory. The name only serves the messages.
void read(std::string_view bytes, const std::string& name, AcDbDatabase& database,
          Places places = Places::Named, std::function<void()> onFirstText = {});

/// The model and the layouts that the file defines, in tab order. Its entities are passed over, so a layout
/// may be empty, and the one sheet of a file that is too old to define it is not named. Throws like `read`.
std::vector<std::u16string> readLayoutNames(const NativePath& path);

} // namespace sheetwright::dxf

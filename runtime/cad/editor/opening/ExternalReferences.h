// External references: other drawings that appear as blocks. Their objects become part of the referring
// database, with the reference's name in front of their own, as in "site|walls".
#pragma once

#include "runtime/cad/rx/ErrorStatus.h"

#include <string_view>

namespace sheetwright {

class AcDbDatabase;

/// One that is missing, unreadable or circular stays empty, and is a warning.
void loadExternalReferences(AcDbDatabase& database);

/// Makes a loaded reference of the working database an ordinary block. Its layers are renamed and keep their
/// ids.
Acad::ErrorStatus acedXrefBind(std::u16string_view blockName);

/// Erases a reference of the working database and everything that shows it.
Acad::ErrorStatus acedXrefDetach(std::u16string_view blockName);

} // namespace sheetwright

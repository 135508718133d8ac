// A record is everything from one group 0 to the next: an entity, a table entry, an object or a section's
// frame.
#pragma once

#include "runtime/cad/dxf/tags/Groups.h"

namespace sheetwright::dxf {

/// Its own groups leave out the type, the application groups ("{NAME" to "}") and the extended data. All of
/// it is valid until the next record is read.
struct Record : Groups {
    std::string_view type;
    std::uint64_t extensionDictionary = 0; ///< a handle, or 0
    Groups extendedData;                   ///< from the first application name on
    bool hasBadNumber = false;

    /// The extended data of one application, without its name.
    Groups extendedDataOf(std::string_view application) const {
        return extendedData.after(group::kApplicationName, application).before(group::kApplicationName);
    }
};

} // namespace sheetwright::dxf

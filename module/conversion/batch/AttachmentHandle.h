// Where an output lies in the combined document of a batch.
#pragma once

#include "runtime/folium/api/Handles.h"

#include <string>

namespace sheetwright {

struct AttachmentHandle {
    /// Its key among the embedded files, by which links name it.
    std::string key;
    /// Opens it, and saves it in place, while the combined document is open.
    folium::FilePath path;
};

} // namespace sheetwright

// The combined output of a batch, shared by the batch and by the conversions that add to it.
#pragma once

#include "runtime/folium/api/Handles.h"

#include <memory>
#include <string>
#include <vector>

namespace sheetwright {

struct SharedTempPath {
    struct Entry {
        std::string key; ///< among the embedded files
        std::u16string drawingPath;
    };

    /// Null until the first output is embedded. The batch saves and closes it.
    folium::Document* document = nullptr;
    std::u16string path;
    /// In the order in which they were embedded, which need not be that of the batch.
    std::vector<Entry> entries;
};

/// One use of the process's only such object. The first use makes it, and it goes with the last.
inline std::shared_ptr<SharedTempPath> AcquireSharedTempPath() {
    static std::weak_ptr<SharedTempPath> shared;
    std::shared_ptr<SharedTempPath> use = shared.lock();
    if (!use)
        shared = use = std::make_shared<SharedTempPath>();
    return use;
}

} // namespace sheetwright

// What a deep clone made of what.
#pragma once

#include "runtime/cad/rx/AcDbObjectId.h"

#include <unordered_map>
#include <vector>

namespace sheetwright {

struct AcDbIdPair {
    AcDbObjectId key;   ///< The source.
    AcDbObjectId value; ///< Its copy.
};

class AcDbIdMapping {
public:
    void assign(AcDbObjectId source, AcDbObjectId copy) { pairs_.push_back({source, copy}); }

    /// The copy of the object, or the object itself when it was not copied.
    AcDbObjectId translate(AcDbObjectId source) const;

    /// In the order of copying.
    const std::vector<AcDbIdPair>& pairs() const { return pairs_; }

private:
    std::vector<AcDbIdPair> pairs_;
    mutable std::unordered_map<AcDbObjectId, AcDbObjectId>
        index_; ///< Few entities ask, so it is built on demand.
    mutable std::size_t indexedCount_ = 0;
};

} // namespace sheetwright

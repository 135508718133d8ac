// The hyperlinks of an entity, which it keeps in its extended data.
#pragma once

#include "runtime/cad/rx/AcRxObject.h"

#include <memory>
#include <string>
#include <vector>

namespace sheetwright {

class AcDbObject;

struct AcDbHyperlink {
    std::u16string name; ///< A web address or a path; empty for a place in the drawing itself.
    std::u16string description;
    std::u16string subLocation;
};

using AcDbHyperlinkCollection = std::vector<AcDbHyperlink>;

/// A protocol extension of every entity.
class AcDbEntityHyperlinkPE : public AcRxObject {
    RX_DECLARE_CLASS(AcDbEntityHyperlinkPE);

public:
    /// Null, which costs nothing, when there is no link. A block reference also has the links of its block's
    /// own record, unless these are to be ignored.
    std::unique_ptr<AcDbHyperlinkCollection> getHyperlinkCollection(const AcDbObject& object, bool oneOnly,
                                                                    bool ignoreBlockDefinition) const;
};

/// Gives an object that has no extended data the hyperlinks of another.
void copyHyperlinks(const AcDbObject& source, AcDbObject& target);

} // namespace sheetwright

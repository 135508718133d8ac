// A text that belongs to a block reference. It shows unless it is invisible or ATTMODE is off.
#pragma once

#include "runtime/cad/entities/text/TaggedText.h"

namespace sheetwright {

class AcDbAttributeDefinition;

class AcDbAttribute : public TaggedText {
    RX_DECLARE_CLASS(AcDbAttribute);

public:
    AcDbAttribute() = default;

    /// The attribute that a definition gives, still in the coordinates of the block.
    AcDbAttribute(const AcDbAttributeDefinition& definition, std::u16string_view value);

protected:
    typeset::TypesetText layOut() const override;
};

} // namespace sheetwright

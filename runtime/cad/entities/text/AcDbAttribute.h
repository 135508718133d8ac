// A text that belongs to a block reference. ATTMODE says whether its invisible flag counts.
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

// The template of an attribute. In a layout it shows its tag; in a block only a constant one shows,
// with its value.
#pragma once

#include "runtime/cad/entities/text/TaggedText.h"

namespace sheetwright {

class AcDbAttributeDefinition : public TaggedText {
    RX_DECLARE_CLASS(AcDbAttributeDefinition);

protected:
    typeset::TypesetText layOut() const override;
};

} // namespace sheetwright

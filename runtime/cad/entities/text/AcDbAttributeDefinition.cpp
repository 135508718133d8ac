/*
 * Chooses what a definition lays out by the block that owns it.
 */
#include "runtime/cad/entities/text/AcDbAttributeDefinition.h"

#include "runtime/cad/database/tables/AcDbBlockTableRecord.h"
#include "runtime/cad/typeset/TypesetText.h"

namespace sheetwright {

RX_DEFINE_CLASS(AcDbAttributeDefinition, AcDbText, u"ATTDEF");

typeset::TypesetText AcDbAttributeDefinition::layOut() const {
    const auto* block = objectOf<AcDbBlockTableRecord>(blockId());
    if (block && block->isLayout())
        return typeset::layOut(data(), tag());
    // An owner that can't be found counts as an ordinary block here.
    return isConstant() ? layOutValue() : typeset::TypesetText();
}

} // namespace sheetwright

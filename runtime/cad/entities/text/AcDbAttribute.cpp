/*
 * Fills an attribute from its definition and a value, and lays that value out only while the
 * attribute is to be seen.
 */
#include "runtime/cad/entities/text/AcDbAttribute.h"

#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/entities/text/AcDbAttributeDefinition.h"
#include "runtime/cad/typeset/TypesetText.h"
#include "runtime/cad/typeset/mtext/MultilineText.h"

namespace sheetwright {

RX_DEFINE_CLASS(AcDbAttribute, AcDbText, u"ATTRIB");

AcDbAttribute::AcDbAttribute(const AcDbAttributeDefinition& definition, std::u16string_view value)
    : TaggedText(definition) {
    setTextString(value);
    // The definition's multiline text is kept for its formatting; only its contents give way to
    // the value.
    if (multilineText()) {
        typeset::MultilineText text = *multilineText();
        text.contents = value;
        setMultilineText(std::move(text));
    }
}

typeset::TypesetText AcDbAttribute::layOut() const {
    // Outside a database there is no ATTMODE to ask.
    const bool isShown = !isInvisible() && (!database() || database()->attmode() != AcDb::kAttributesOff);
    return isShown ? layOutValue() : typeset::TypesetText();
}

} // namespace sheetwright

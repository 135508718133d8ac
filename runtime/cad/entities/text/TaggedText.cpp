/*
 * Keeps an optional multiline text beside the single line, moves both together, and lays out the
 * multiline one where there is one.
 */
#include "runtime/cad/entities/text/TaggedText.h"

#include "runtime/cad/typeset/TypesetText.h"
#include "runtime/cad/typeset/mtext/MultilineText.h"

namespace sheetwright {

void TaggedText::setMultilineText(typeset::MultilineText text) {
    change(multiline_, std::make_shared<const typeset::MultilineText>(std::move(text)));
}

Acad::ErrorStatus TaggedText::transformBy(const AcGeMatrix3d& transform) {
    const Acad::ErrorStatus status = AcDbText::transformBy(transform);
    if (status == Acad::eOk && multiline_) {
        // The shared text is const, so a copy is transformed and put in its place.
        typeset::MultilineText text = *multiline_;
        text.transformBy(transform);
        setMultilineText(std::move(text));
    }
    return status;
}

typeset::TypesetText TaggedText::layOutValue() const {
    // The qualified call avoids virtual dispatch, which would recurse if an override of layOut()
    // used this method.
    return multiline_ ? typeset::layOut(*multiline_) : AcDbText::layOut();
}

} // namespace sheetwright

// The arrangement of a fraction, a pair of tolerances, a superscript or a subscript.
#pragma once

#include "runtime/cad/typeset/fonts/GlyphRow.h"
#include "runtime/cad/typeset/mtext/FormattedText.h"

namespace sheetwright::typeset {

/// Places are from the lower left corner of the stack's box.
struct StackLayout {
    StackLayout(const Stack& stack, const CharacterFormat& format, const Font& font);

    GlyphRow upper;
    GlyphRow lower;
    AcGeVector2d upperStart;
    AcGeVector2d lowerStart;
    std::optional<std::pair<AcGeVector2d, AcGeVector2d>> rule;
    double height = 0;
    double advance = 0;
};

} // namespace sheetwright::typeset

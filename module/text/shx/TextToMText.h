// Makes a multiline text that looks like a single-line one and stands in its place. The host can draw
// that with lines and mixed fonts, and says where each of its fragments lies.
#pragma once

#include "module/platform/holders/AcSmartPtr.h"
#include "runtime/cad/entities/text/AcDbMText.h"
#include "runtime/cad/entities/text/AcDbText.h"

#include <string_view>

namespace sheetwright {

struct TextMirroring {
    bool inX = false;
    bool inY = false;
};

/// The text's own mirroring, or that of its style.
TextMirroring MirroringOf(const AcDbText& text);

/// A text that is in no database.
AcSmartPtr<AcDbText> MakeTempText(const AcGePoint3d& position, std::u16string_view string,
                                  AcDbObjectId styleId, double height, double rotation,
                                  const AcGeVector3d& normal);

/// The text's string, with its width factor and its codes in the notation of multiline text.
void FillMTextFromText(AcDbMText& mtext, const AcDbText& text);

/// Gives the multiline text these contents, and the text's style, size, place, properties and hyperlinks.
void CopyTextPlacementToMText(AcDbMText& mtext, const AcDbText& text, std::u16string_view contents);

} // namespace sheetwright

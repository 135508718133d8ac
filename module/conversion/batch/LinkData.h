// A page's note, in its piece information, of the links that wait for a drawing to be converted.
#pragma once

#include "runtime/folium/api/Handles.h"

#include <string>
#include <string_view>
#include <vector>

namespace sheetwright {

struct RecordedLink {
    folium::Annotation annotation;
    std::u16string layout; ///< empty when the link names none
};

void RecordLinkInPieceInfo(folium::Page* page, folium::Annotation annotation, std::u16string_view layout);

/// Reads the note and removes it from the page.
std::vector<RecordedLink> TakeRecordedLinks(folium::Page* page);

} // namespace sheetwright

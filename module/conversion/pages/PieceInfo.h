// The piece information that ties a page back to its drawing and layout, and its points to their coordinates.
#pragma once

#include "runtime/cad/geometry/AcGeMatrix3d.h"
#include "runtime/cad/rx/AcDbObjectId.h"
#include "runtime/folium/api/Handles.h"
#include "runtime/folium/api/Numbers.h"
#include "runtime/system/Clock.h"

#include <optional>
#include <string_view>

namespace sheetwright {

struct LayoutPageSetup;

struct PageOrigin {
    AcDbObjectId layoutId;
    folium::Matrix pageToLayout;
    std::optional<AcGeMatrix3d> displayToWorld; ///< for the model layout only
};

void WritePageOrigin(folium::Page* page, const PageOrigin& origin);

/// The same for a page that was drawn on the vector route.
void WritePagePieceInfo(folium::Page* page, const LayoutPageSetup& setup);

/// Enters one application's private data in the page's "PieceInfo", beside that of others, and dates both.
void PutPieceInfo(folium::Page* page, std::string_view key, folium::Object privateData,
                  const CalendarTime& modified = localTime());

} // namespace sheetwright

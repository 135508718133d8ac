// Turns an entity's first hyperlink into a link annotation over the area that the entity covers on the page.
#pragma once

#include "runtime/cad/geometry/AcDbExtents.h"
#include "runtime/folium/api/Handles.h"

#include <optional>

namespace sheetwright {

class AcDbEntity;

/// Whether the entity has a hyperlink with a target.
bool HasHyperlink(const AcDbEntity& entity);

/// Both boxes are in page points. Without `area`, the link covers the entity as the world geometry has just
/// drawn it. True when the entity has a hyperlink, whether or not it could be written; finding that it has
/// none is cheap.
bool WriteHyperlinkAnnotations(const AcDbEntity& entity, folium::Page* page,
                               const std::optional<AcDbExtents2d>& area,
                               const std::optional<AcDbExtents2d>& clip);

} // namespace sheetwright

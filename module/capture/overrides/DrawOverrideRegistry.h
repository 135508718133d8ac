// The classes of entities that the module draws itself, or prepares for, instead of leaving them to their
// own `worldDraw`. To add one, write its handler and list it in RegisterDrawOverrides.
#pragma once

#include "module/capture/draw/ClassTable.h"

namespace sheetwright {

class AcDbEntity;
class PdfGiWorldGeometry;

/// Like `worldDraw`, a handler answers false to have the entity's `viewportDraw` run as well.
using DrawOverride = bool (*)(PdfGiWorldGeometry& geometry, const AcDbEntity& entity);

inline ClassTable<DrawOverride> DrawOverrideRegistry;

void RegisterDrawOverrides();

} // namespace sheetwright

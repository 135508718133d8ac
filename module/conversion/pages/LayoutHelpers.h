// Small questions about layouts and viewports that both routes and the settings exchange ask.
#pragma once

#include "runtime/cad/rx/AcDbObjectId.h"

#include <string>

namespace sheetwright {

class AcDbViewport;

/// Unless the model is allowed, the paper layout that was last current stands in for it.
std::u16string ActiveLayoutName(bool allowModel);

/// Empty for a layout that cannot be opened.
std::u16string LayoutName(AcDbObjectId layoutId);

/// Makes a viewport of the current sheet the host's current one, with its coordinate system.
void ActivateViewport(const AcDbViewport& viewport);

} // namespace sheetwright

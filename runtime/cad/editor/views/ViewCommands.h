// The host's own commands, which change what is looked at and never what is drawn.
#pragma once

#include <string_view>

namespace sheetwright {

/// REGEN, REGENALL, PSPACE, MSPACE, ZOOM (All, Extents, Previous), -VIEW (Save, Window, Restore), UCS
/// (World), PLAN (World) and WIPEOUT (Frames).
void addViewCommands(std::u16string_view group);

} // namespace sheetwright

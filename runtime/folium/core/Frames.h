// The stack of the callers' frames, and the last error.
#pragma once

#include "runtime/folium/api/FoliumCoreTable.h"

#include <string_view>

namespace sheetwright::folium {

void pushFrame(Frame& frame, void (*restore)(Frame&));
void popFrame();

[[noreturn]] void raiseError(ErrorCode code, std::string_view message);
ErrorCode errorCode();
std::string_view errorMessage();

} // namespace sheetwright::folium

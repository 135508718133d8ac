// The standard security handler.
#pragma once

class QPDFWriter;

namespace sheetwright::folium {

struct StandardSecurityRecord;

/// Has the writer encrypt, and raises its version as the cipher needs.
void applySecurity(QPDFWriter& writer, const StandardSecurityRecord& record);

} // namespace sheetwright::folium

// Draws a polyline with width: filled when the drawing asks for fills and it is seen face-on, else in
// outline. Each dash of its linetype is a wide piece of its own.
#pragma once

#include <cstddef>

namespace sheetwright {

class AcDbPolyline;
class PdfGiWorldGeometry;

/// Draws the segments from `first` to before `bound`.
void DrawWidePolyline(PdfGiWorldGeometry& geometry, const AcDbPolyline& polyline, std::size_t first,
                      std::size_t bound);

} // namespace sheetwright

// A solid hatch as one filled path with true curves. Its islands need no geometry: they are subpaths, which
// the even-odd rule leaves empty.
#pragma once

namespace sheetwright {

class AcDbHatch;
class PdfGiWorldGeometry;

/// Patterns, gradients, the other island styles and hatches around text draw themselves.
bool DrawHatch(PdfGiWorldGeometry& geometry, const AcDbHatch& hatch);

} // namespace sheetwright

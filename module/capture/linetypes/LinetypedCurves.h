// The way into the dash walk for ellipses. The other kinds of curve have theirs among the world geometry's
// members.
#pragma once

namespace sheetwright {

class AcGeEllipArc3d;
class PdfGiWorldGeometry;

void DrawEllipseWithLinetype(PdfGiWorldGeometry& geometry, const AcGeEllipArc3d& ellipse);

} // namespace sheetwright

// The draw overrides of curves, filled shapes, leaders, viewports and wipeouts.
#pragma once

namespace sheetwright {

class AcDb2dPolyline;
class AcDbEllipse;
class AcDbLeader;
class AcDbRasterImage;
class AcDbSolid;
class AcDbSpline;
class AcDbTrace;
class AcDbViewport;
class PdfGiWorldGeometry;

// As true curves, where the entities themselves would give polylines.
bool DrawEllipseOverride(PdfGiWorldGeometry& geometry, const AcDbEllipse& ellipse);
bool DrawSplineOverride(PdfGiWorldGeometry& geometry, const AcDbSpline& spline);
bool Draw2dPolyline(PdfGiWorldGeometry& geometry, const AcDb2dPolyline& polyline);

// Only outlined when they are seen at a slant.
bool DrawSolidEntity(PdfGiWorldGeometry& geometry, const AcDbSolid& solid);
bool DrawTraceEntity(PdfGiWorldGeometry& geometry, const AcDbTrace& trace);

/// As its pieces, each with traits and links of its own.
bool DrawLeader(PdfGiWorldGeometry& geometry, const AcDbLeader& leader);
bool DrawViewportEntity(PdfGiWorldGeometry& geometry, const AcDbViewport& viewport);
bool DrawWipeout(PdfGiWorldGeometry& geometry, const AcDbRasterImage& wipeout);

} // namespace sheetwright

// The readers of all entities but texts. Group codes stand next to the field that they fill.
#pragma once

#include "runtime/cad/dxf/RecordReaders.h"

namespace sheetwright::dxf {

// CurveReaders.cpp
EntityPtr readLine(const Record& record, ReadContext& context);
EntityPtr readXline(const Record& record, ReadContext& context);
EntityPtr readRay(const Record& record, ReadContext& context);
EntityPtr readPoint(const Record& record, ReadContext& context);
// Circles and arcs take the absolute value of group 40, so a negative radius does not reach the
// entity.
EntityPtr readCircle(const Record& record, ReadContext& context);
EntityPtr readArc(const Record& record, ReadContext& context);
EntityPtr readEllipse(const Record& record, ReadContext& context);
// Also serves HELIX, telling the two apart by the record's type.
EntityPtr readSpline(const Record& record, ReadContext& context);
EntityPtr readLightPolyline(const Record& record, ReadContext& context);

// FaceReaders.cpp
EntityPtr readSolid(const Record& record, ReadContext& context);
EntityPtr readTrace(const Record& record, ReadContext& context);
// The corners are in world coordinates, unlike those of readSolid and readTrace, and no thickness
// is read.
EntityPtr readFace(const Record& record, ReadContext& context);
EntityPtr readMesh(const Record& record, ReadContext& context);
// Serves solids, bodies, regions and the surface types. The result is the picture that readProxy
// finds or, without one, an empty entity, but never null.
EntityPtr readModelerGeometry(const Record& record, ReadContext& context);
EntityPtr readSectionPlane(const Record& record, ReadContext& context);

// HatchReader.cpp
EntityPtr readHatch(const Record& record, ReadContext& context);
EntityPtr readMPolygon(const Record& record, ReadContext& context);

// AnnotationReaders.cpp
EntityPtr readDimension(const Record& record, ReadContext& context);
EntityPtr readLeader(const Record& record, ReadContext& context);
EntityPtr readMline(const Record& record, ReadContext& context);

// ReferenceReaders.cpp
EntityPtr readInsert(const Record& record, ReadContext& context);
EntityPtr readTable(const Record& record, ReadContext& context);
EntityPtr readViewport(const Record& record, ReadContext& context);
// Serves WIPEOUT as well as IMAGE.
EntityPtr readImage(const Record& record, ReadContext& context);
// One reader for DGN, DWF and PDF underlays; the table lists the PDF ones under two names,
// PDFUNDERLAY and PDFREFERENCE.
EntityPtr readUnderlay(const Record& record, ReadContext& context);
EntityPtr readOleFrame(const Record& record, ReadContext& context);

// Group of the thickness, which both the curve readers and the face readers use.
constexpr int kThickness = 39;

/// A point that is stored in the coordinates of the plane with that normal.
AcGePoint3d pointInPlane(const Groups& groups, int code, const AcGeVector3d& normal);

} // namespace sheetwright::dxf

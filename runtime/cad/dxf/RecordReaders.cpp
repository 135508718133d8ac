/*
 * Maps the type name of a record to the function that reads such a record, with one table for
 * entities and one for objects. Each table is built on the first call of its lookup and stays
 * constant afterwards. Both lookups share one search that answers null for a name without an
 * entry, so a caller has to test the result before calling it. Several names can lead to the same
 * reader, and a reader that treats them differently looks at the record's type again.
 */
#include "runtime/cad/dxf/RecordReaders.h"

#include "runtime/cad/dxf/entities/EntityReaders.h"
#include "runtime/cad/dxf/sections/ObjectReaders.h"
#include "runtime/cad/dxf/text/TextReaders.h"

#include <unordered_map>

namespace sheetwright::dxf {
namespace {

// The keys are views that own no characters. They stay valid because the tables below are filled
// from string literals, which live as long as the program.
template <class Reader>
using ReaderTable = std::unordered_map<std::string_view, Reader>;

// Reader has to be a pointer type, as nullptr is the answer for a missing name. The match is exact
// and minds case: "LINE" finds readLine, while "line" finds nothing.
template <class Reader>
Reader find(const ReaderTable<Reader>& readers, std::string_view type) {
    const auto found = readers.find(type);
    return found == readers.end() ? nullptr : found->second;
}

} // namespace

// POLYLINE is not here: it spans several records, which the reader of the section gathers.
EntityReader entityReaderFor(std::string_view type) {
    // A name added for an existing reader must suit the tests inside it. readDimension picks
    // special classes for ARC_DIMENSION and LARGE_RADIAL_DIMENSION, and readSpline builds an
    // AcDbHelix only for HELIX; other names fall to the general case.
    static const ReaderTable<EntityReader> readers = {
        {"3DFACE", readFace},
        {"3DLINE", readLine},
        {"3DSOLID", readModelerGeometry},
        {"ACAD_TABLE", readTable},
        {"ARC", readArc},
        {"ARC_DIMENSION", readDimension},
        {"ATTDEF", readAttributeDefinition},
        {"ATTRIB", readAttribute},
        {"BODY", readModelerGeometry},
        {"CIRCLE", readCircle},
        {"DGNUNDERLAY", readUnderlay},
        {"DIMENSION", readDimension},
        {"DWFUNDERLAY", readUnderlay},
        {"ELLIPSE", readEllipse},
        {"EXTRUDEDSURFACE", readModelerGeometry},
        {"HATCH", readHatch},
        {"HELIX", readSpline},
        {"IMAGE", readImage},
        {"INSERT", readInsert},
        {"LARGE_RADIAL_DIMENSION", readDimension},
        {"LEADER", readLeader},
        {"LINE", readLine},
        {"LOFTEDSURFACE", readModelerGeometry},
        {"LWPOLYLINE", readLightPolyline},
        {"MESH", readMesh},
        {"MLEADER", readMLeader},
        {"MLINE", readMline},
        {"MPOLYGON", readMPolygon},
        {"MTEXT", readMText},
        {"MULTILEADER", readMLeader},
        {"NURBSURFACE", readModelerGeometry},
        {"OLE2FRAME", readOleFrame},
        {"PDFREFERENCE", readUnderlay},
        {"PDFUNDERLAY", readUnderlay},
        {"PLANESURFACE", readModelerGeometry},
        {"POINT", readPoint},
        {"RAY", readRay},
        {"REGION", readModelerGeometry},
        {"REVOLVEDSURFACE", readModelerGeometry},
        {"SECTIONOBJECT", readSectionPlane},
        {"SHAPE", readShape},
        {"SOLID", readSolid},
        {"SPLINE", readSpline},
        {"SURFACE", readModelerGeometry},
        {"SWEPTSURFACE", readModelerGeometry},
        {"TEXT", readText},
        {"TOLERANCE", readTolerance},
        {"TRACE", readTrace},
        {"VIEWPORT", readViewport},
        {"WIPEOUT", readImage},
        {"XLINE", readXline},
    };
    return find(readers, type);
}

ObjectReader objectReaderFor(std::string_view type) {
    static const ReaderTable<ObjectReader> readers = {
        {"ACDBDICTIONARYWDFLT", readDictionary},
        {"ACDBPLACEHOLDER", readXrecord},
        {"DGNDEFINITION", readUnderlayDefinition},
        {"DICTIONARY", readDictionary},
        {"DICTIONARYVAR", readXrecord},
        {"DWFDEFINITION", readUnderlayDefinition},
        {"IMAGEDEF", readImageDefinition},
        {"MLEADERSTYLE", readMLeaderStyle},
        {"MLINESTYLE", readMlineStyle},
        {"PDFDEFINITION", readUnderlayDefinition},
        {"RASTERVARIABLES", readRasterVariables},
        {"SORTENTSTABLE", readDrawOrder},
        {"SPATIAL_FILTER", readSpatialFilter},
        {"VISUALSTYLE", readVisualStyle},
        {"WIPEOUTVARIABLES", readWipeoutVariables},
        {"XRECORD", readXrecord},
    };
    return find(readers, type);
}

} // namespace sheetwright::dxf

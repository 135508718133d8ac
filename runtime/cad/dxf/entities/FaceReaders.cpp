/*
 * Builds filled quadrilaterals, faces, meshes, section planes and entities for modelled solids.
 * Solids and traces share one template, which takes their corners from the plane of the normal
 * into world space. A mesh with damaged faces or a solid without a picture is still returned as an
 * entity, so no reader here gives null.
 */
#include "runtime/cad/dxf/entities/EntityReaders.h"
#include "runtime/cad/dxf/proxy/ProxyReader.h"
#include "runtime/cad/entities/faces/AcDbFace.h"
#include "runtime/cad/entities/faces/AcDbPolyFaceMesh.h"
#include "runtime/cad/entities/faces/AcDbSolid.h"
#include "runtime/cad/entities/proxy/AcDbProxyEntity.h"
#include "runtime/system/Diagnostics.h"

namespace sheetwright::dxf {
namespace {

template <class Quadrilateral>
EntityPtr quadrilateralOf(const Record& record) {
    const AcGeVector3d normal = record.normal();
    const auto corner = [&](int code) { return pointInPlane(record, code, normal); };
    // A triangle may omit group 13; its third corner is then used twice.
    auto entity = std::make_unique<Quadrilateral>(
        FilledQuadrilateral::Corners{corner(10), corner(11), corner(12), corner(record.has(13) ? 13 : 12)});
    entity->setNormal(normal);
    entity->setThickness(record.real(kThickness));
    return entity;
}

} // namespace

EntityPtr readSolid(const Record& record, ReadContext&) {
    return quadrilateralOf<AcDbSolid>(record);
}

EntityPtr readTrace(const Record& record, ReadContext&) {
    return quadrilateralOf<AcDbTrace>(record);
}

EntityPtr readFace(const Record& record, ReadContext&) {
    const AcDbFace::Corners corners = {record.point(10), record.point(11), record.point(12),
                                       record.point(13, record.point(12))};
    return std::make_unique<AcDbFace>(corners, static_cast<std::uint8_t>(record.integer(70)));
}

EntityPtr readMesh(const Record& record, ReadContext&) {
    // Vertices stand before group 93 and the face list between 93 and 94. The cut at 94 matters,
    // since the edges behind it use the same group code as the faces. In the list a count precedes
    // its corner indices: 4, 0, 1, 2, 3 is one quadrilateral.
    const Groups own = record.subclass("AcDbSubDMesh");
    auto mesh = std::make_unique<AcDbSubDMesh>(own.before(93).points(10));
    std::vector<std::int32_t> faceList;
    for (const Tag& entry : own.after(93).before(94))
        faceList.push_back(entry.integer());
    if (!mesh->addFaces(faceList))
        warn("damaged faces of a mesh not drawn");
    return mesh;
}

EntityPtr readModelerGeometry(const Record& record, ReadContext& context) {
    EntityPtr picture = readProxy(record, context);
    return picture ? std::move(picture) : std::make_unique<AcDbModelerGeometry>();
}

EntityPtr readSectionPlane(const Record& record, ReadContext&) {
    auto section = std::make_unique<AcDbSection>(record.points(11));
    // Group 10 holds a direction here, not a point.
    section->setNormal(record.normal(10));
    return section;
}

} // namespace sheetwright::dxf

/*
 * Turns a polyline with vertex objects into a light one and leaves drawing and measuring to that.
 * The light copy is built anew on each call, so it follows the current vertices and nothing has to
 * be kept in step.
 */
#include "runtime/cad/entities/curves/AcDb2dPolyline.h"

namespace sheetwright {

RX_DEFINE_CLASS(AcDb2dVertex, AcDbEntity, u"VERTEX");
// The 3D polyline has the same DXF name, so the name alone does not tell the class.
RX_DEFINE_CLASS(AcDb2dPolyline, AcDbEntity, u"POLYLINE");

void AcDb2dPolyline::appendVertex(std::unique_ptr<AcDb2dVertex> vertex) {
    willChange();
    vertices_.append(*this, std::move(vertex));
}

AcGePoint3d AcDb2dPolyline::vertexPosition(const AcDb2dVertex& vertex) const {
    return getEcs() * AcGePoint3d(vertex.position(), elevation_);
}

AcDbPolyline AcDb2dPolyline::asLightPolyline() const {
    AcDbPolyline light;
    light.setPropertiesFrom(*this);
    light.setNormal(normal());
    light.setThickness(thickness());
    light.setElevation(elevation_);
    light.setClosed(isClosed_);
    // The vertices of a spline lie close together, and a linetype that began again at each of them
    // would hardly show its dashes.
    light.setPlinegen(hasPlinegen_ || isSplined());
    light.reset(vertices_.size());
    for (AcDbObjectIterator vertices = vertexIterator(); !vertices.done(); vertices.step()) {
        // The cast is unchecked and relies on the list holding nothing but AcDb2dVertex, as
        // appendVertex() ensures by its parameter.
        const auto& vertex = static_cast<const AcDb2dVertex&>(*vertices.entity());
        if (vertex.vertexType() != AcDb::k2dSplineCtlVertex)
            light.addVertex(vertex.position(), vertex.bulge(), {vertex.startWidth(), vertex.endWidth()});
    }
    return light;
}

bool AcDb2dPolyline::worldDraw(AcGiWorldDraw& draw) const {
    return asLightPolyline().worldDraw(draw);
}

std::optional<AcDbExtents> AcDb2dPolyline::geomExtents() const {
    return asLightPolyline().geomExtents();
}

} // namespace sheetwright

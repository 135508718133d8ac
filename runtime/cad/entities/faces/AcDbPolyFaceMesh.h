// Meshes of freely joined faces: the old polyface mesh and the newer MESH, which is drawn unsmoothed.
#pragma once

#include "runtime/cad/database/AcDbEntity.h"
#include "runtime/cad/geometry/AcGePoint3d.h"
#include "runtime/cad/graphics/AcGiShellData.h"

namespace sheetwright {

class FaceMesh : public AcDbEntity {
public:
    struct Corner {
        std::int32_t vertex = 0;
        bool startsVisibleEdge = true;
    };

    FaceMesh() = default;
    explicit FaceMesh(std::vector<AcGePoint3d> vertices) : vertices_(std::move(vertices)) {}

    /// A face with fewer than two corners, or with a vertex that does not exist, is refused.
    bool addFace(std::span<const Corner> corners, std::optional<AcCmEntityColor> color = {});
    /// Each face of the list is its number of corners and their vertices. False when any was refused.
    bool addFaces(std::span<const std::int32_t> faceList);
    std::vector<std::vector<AcGePoint3d>> faceOutlines() const;

    bool worldDraw(AcGiWorldDraw& draw) const override;
    std::optional<AcDbExtents> geomExtents() const override;

private:
    /// Neighbouring faces of one colour.
    struct Shell {
        std::optional<AcCmEntityColor> color;
        std::vector<std::int32_t> faceList;
        std::vector<AcGiVisibility> edgeVisibility;
    };

    std::vector<AcGePoint3d> vertices_;
    std::vector<Shell> shells_;
};

class AcDbPolyFaceMesh : public FaceMesh {
    RX_DECLARE_CLASS(AcDbPolyFaceMesh);

public:
    using FaceMesh::FaceMesh;
};

class AcDbSubDMesh : public FaceMesh {
    RX_DECLARE_CLASS(AcDbSubDMesh);

public:
    using FaceMesh::FaceMesh;
};

} // namespace sheetwright

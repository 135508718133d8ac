// Entities that the host cannot compute. They draw the picture that their own program stored with them, if it
// did.
#pragma once

#include "runtime/cad/entities/PlanarEntity.h"

namespace sheetwright {

class AcDbProxyEntity : public AcDbEntity {
    RX_DECLARE_CLASS(AcDbProxyEntity);

public:
    /// A piece of the picture: plain entities, in no database, under one transform.
    struct Figure {
        AcGeMatrix3d transform;
        std::vector<std::shared_ptr<const AcDbEntity>> parts;
    };

    AcDbProxyEntity() = default;
    explicit AcDbProxyEntity(std::vector<Figure> figures) : figures_(std::move(figures)) {}

    const std::vector<Figure>& figures() const { return figures_; }

    bool worldDraw(AcGiWorldDraw& draw) const override;
    std::optional<AcDbExtents> geomExtents() const override;

private:
    std::vector<Figure> figures_;
};

/// A 3-D solid, region or surface that came without a picture.
class AcDbModelerGeometry : public AcDbEntity {
    RX_DECLARE_CLASS(AcDbModelerGeometry);

public:
    bool worldDraw(AcGiWorldDraw& draw) const override;
};

/// A section plane, which shows as the line along which it cuts.
class AcDbSection : public PlanarEntity {
    RX_DECLARE_CLASS(AcDbSection);

public:
    AcDbSection() = default;
    explicit AcDbSection(std::vector<AcGePoint3d> vertices) : vertices_(std::move(vertices)) {}

    bool worldDraw(AcGiWorldDraw& draw) const override;
    std::optional<AcDbExtents> geomExtents() const override { return ifValid(boxAround(vertices_)); }

private:
    std::vector<AcGePoint3d> vertices_;
};

} // namespace sheetwright

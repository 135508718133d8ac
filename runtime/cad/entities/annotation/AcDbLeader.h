// A leader: a line or spline with an arrowhead, which points from a note to its subject.
#pragma once

#include "runtime/cad/entities/PlanarEntity.h"

namespace sheetwright {

class AcDbLeader : public PlanarEntity {
    RX_DECLARE_CLASS(AcDbLeader);

public:
    struct Definition {
        std::vector<AcGePoint3d> vertices; ///< The arrowhead is at the first.
        bool hasArrowhead = true;
        bool isSplined = false;
        /// The way in which the note's text runs from the last vertex, when the leader ends at a text.
        std::optional<AcGeVector3d> towardText;
        double textWidth = 0;
        AcDbObjectId styleId;
    };

    AcDbLeader() = default;
    explicit AcDbLeader(Definition definition) : definition_(std::move(definition)) {}

    AcDbEntityList explode() const override;
    bool worldDraw(AcGiWorldDraw& draw) const override;
    std::optional<AcDbExtents> geomExtents() const override;

private:
    Definition definition_;
};

} // namespace sheetwright

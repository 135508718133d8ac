// A leader: a line or spline with an arrowhead, which points from a note to its subject.
#pragma once

#include "runtime/cad/entities/text/AssembledEntity.h"
#include "runtime/cad/geometry/AcGePoint3d.h"

namespace sheetwright {

class AcDbLeader : public AssembledEntity {
    RX_DECLARE_CLASS(AcDbLeader);

public:
    struct Definition {
        std::vector<AcGePoint3d> vertices; ///< The arrowhead is at the first.
        AcGeVector3d normal = AcGeVector3d::kZAxis;
        bool hasArrowhead = true;
        bool isSplined = false;
        /// The way in which the note's text runs from the last vertex, when the leader ends at a text.
        std::optional<AcGeVector3d> towardText;
        double textWidth = 0;
        AcDbObjectId styleId;
    };

    AcDbLeader() = default;
    explicit AcDbLeader(Definition definition) : definition_(std::move(definition)) {}

    const AcGeVector3d& normal() const { return definition_.normal; }

    AcDbEntityList explode() const override;

private:
    Definition definition_;
};

} // namespace sheetwright

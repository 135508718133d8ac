// The clip of a block reference.
#pragma once

#include "runtime/cad/database/AcDbObject.h"
#include "runtime/cad/geometry/AcGeMatrix3d.h"
#include "runtime/cad/geometry/AcGePoint2d.h"
#include "runtime/cad/geometry/AcGeVector3d.h"

#include <vector>

namespace sheetwright {

class AcDbSpatialFilter final : public AcDbObject {
    RX_DECLARE_CLASS(AcDbSpatialFilter);

public:
    /// Stands for the distance of a plane that does not clip, when the other one does.
    static constexpr double kInfiniteDepth = 1e300;

    struct Definition {
        std::vector<AcGePoint2d> points; ///< In clip space. Two are opposite corners of a rectangle.
        AcGeVector3d normal{0.0, 0.0, 1.0};
        double elevation = 0.0;
        double frontClip = 0.0; ///< Both distances are zero when neither plane clips.
        double backClip = 0.0;
        bool enabled = true;

        /// The boundary's corners, also when it is a rectangle.
        std::vector<AcGePoint2d> polygon() const;
        bool clipsDepth() const { return frontClip != backClip; }
    };

    const Definition& getDefinition() const { return definition_; }
    void setDefinition(Definition definition) { change(definition_, std::move(definition)); }

    // The boundary is kept where it was drawn. The first matrix takes it to the world as it then was, and the
    // second from there into the block.
    const AcGeMatrix3d& getClipSpaceToWCSMatrix() const { return clipToWorld_; }
    void setClipSpaceToWCSMatrix(const AcGeMatrix3d& matrix) { change(clipToWorld_, matrix); }
    const AcGeMatrix3d& getOriginalInverseBlockXform() const { return worldToBlock_; }
    void setOriginalInverseBlockXform(const AcGeMatrix3d& matrix) { change(worldToBlock_, matrix); }

    AcGeMatrix3d clipSpaceToBlock() const { return worldToBlock_ * clipToWorld_; }

private:
    Definition definition_;
    AcGeMatrix3d clipToWorld_;
    AcGeMatrix3d worldToBlock_;
};

namespace AcDbIndexFilterManager {

/// The spatial filter in the extension dictionary of a block reference, or null. It is not opened.
AcDbSpatialFilter* getFilter(const AcDbObject& blockReference);

/// Clips a block reference that is in a database.
AcDbObjectId addFilter(AcDbObject& blockReference, std::unique_ptr<AcDbSpatialFilter> filter);

} // namespace AcDbIndexFilterManager
} // namespace sheetwright

// The named settings that multileaders share.
#pragma once

#include "runtime/cad/database/AcDbObject.h"
#include "runtime/cad/rx/AcCmColor.h"

namespace sheetwright {

/// What a multileader takes from its style unless it overrides it. Sizes and places are always its own.
struct MLeaderLook {
    enum class LineShape : std::uint8_t { Invisible, Straight, Spline };

    LineShape lineShape = LineShape::Straight;
    AcCmEntityColor lineColor{AcCmEntityColor::kByBlock};
    AcDbObjectId linetypeId;
    AcDb::LineWeight lineWeight = AcDb::kLnWtByBlock;
    AcDbObjectId arrowBlockId; ///< null for the closed, filled arrow
    bool hasLanding = true;
    bool textFramed = false;
};

class AcDbMLeaderStyle : public AcDbObject {
    RX_DECLARE_CLASS(AcDbMLeaderStyle);

public:
    AcDbMLeaderStyle() = default;
    explicit AcDbMLeaderStyle(const MLeaderLook& look) : look_(look) {}

    const MLeaderLook& look() const { return look_; }

private:
    MLeaderLook look_;
};

} // namespace sheetwright

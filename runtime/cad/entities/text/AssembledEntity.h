// An annotation that draws and measures itself as the simple entities which it explodes into.
#pragma once

#include "runtime/cad/database/AcDbEntity.h"

namespace sheetwright {

class AssembledEntity : public AcDbEntity {
public:
    bool worldDraw(AcGiWorldDraw& draw) const override;
    std::optional<AcDbExtents> geomExtents() const override;

protected:
    /// Adds a piece with this entity's properties. Its colour is this entity's when it is ByBlock.
    AcDbEntity& addPiece(AcDbEntityList& pieces, std::unique_ptr<AcDbEntity> piece,
                         AcCmEntityColor color) const;
};

} // namespace sheetwright

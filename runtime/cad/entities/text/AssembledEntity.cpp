/*
 * Draws and measures an annotation by exploding it afresh and passing on to the pieces, which live
 * just for that call.
 */
#include "runtime/cad/entities/text/AssembledEntity.h"

#include "runtime/cad/entities/PlanarEntity.h"
#include "runtime/cad/graphics/AcGiWorldDraw.h"

namespace sheetwright {

bool AssembledEntity::worldDraw(AcGiWorldDraw& draw) const {
    for (const std::unique_ptr<AcDbEntity>& piece : explode())
        draw.geometry().draw(*piece);
    return true;
}

std::optional<AcDbExtents> AssembledEntity::geomExtents() const {
    AcDbExtents extents;
    // A piece without extents contributes an empty box.
    for (const std::unique_ptr<AcDbEntity>& piece : explode())
        extents.addExt(piece->geomExtents().value_or(AcDbExtents()));
    return ifValid(extents);
}

AcDbEntity& AssembledEntity::addPiece(AcDbEntityList& pieces, std::unique_ptr<AcDbEntity> piece,
                                      AcCmEntityColor color) const {
    // Must come before the colour, which it would otherwise overwrite.
    piece->setPropertiesFrom(*this);
    if (!color.isByBlock())
        piece->setColor(color);
    // The list owns the piece through a pointer, so the reference outlives the list's growth.
    return *pieces.emplace_back(std::move(piece));
}

} // namespace sheetwright

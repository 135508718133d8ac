// Draws block references: as placements of a shared form where that is possible, otherwise inline.
#pragma once

#include "runtime/cad/rx/AcDbObjectId.h"

namespace sheetwright {

class AcDbBlockReference;
class AcDbEntity;
class PdfGiSubEntityTraits;
class PdfGiWorldGeometry;

/// Lets the entities of a block inherit from the entity that shows it, until the scope ends.
class [[nodiscard]] BlockScope {
public:
    BlockScope(PdfGiSubEntityTraits& traits, const AcDbEntity& reference, AcDbObjectId blockId);
    BlockScope(const BlockScope&) = delete;
    BlockScope& operator=(const BlockScope&) = delete;
    ~BlockScope();

    /// False, after a warning, when the block is already being drawn further out.
    bool isEntered() const { return isEntered_; }

private:
    PdfGiSubEntityTraits& traits_;
    bool isEntered_;
};

/// The traits are the reference's own.
void DrawBlockReference(PdfGiWorldGeometry& geometry, const AcDbBlockReference& reference);

} // namespace sheetwright

// Draws a block once into a Form XObject, and places that for every reference that it fits. What belongs to
// the single reference, its clip and its attributes, stays outside the form.
#pragma once

namespace sheetwright {

class AcDbBlockReference;
class PdfGiWorldGeometry;

/// The reference's block has been entered with a BlockScope.
void DrawBlockReferenceAsForm(PdfGiWorldGeometry& geometry, const AcDbBlockReference& reference);

} // namespace sheetwright

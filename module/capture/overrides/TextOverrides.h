// The draw overrides of the entities that are made of text or of shapes.
#pragma once

namespace sheetwright {

class AcDbAttributeDefinition;
class AcDbMText;
class AcDbShape;
class AcDbText;
class PdfGiWorldGeometry;

bool DrawTextEntity(PdfGiWorldGeometry& geometry, const AcDbText& text);
bool DrawMTextOverride(PdfGiWorldGeometry& geometry, const AcDbMText& text);
bool DrawAttributeDefinition(PdfGiWorldGeometry& geometry, const AcDbAttributeDefinition& definition);
bool DrawShapeEntity(PdfGiWorldGeometry& geometry, const AcDbShape& shape);

} // namespace sheetwright

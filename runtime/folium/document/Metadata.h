// The document's XMP metadata.
#pragma once

namespace sheetwright::folium {

class Document;

/// Copies the document information into the metadata, if the document has any.
void synchronizeMetadata(Document& doc);

} // namespace sheetwright::folium

// The document information: who made the PDF and, when the settings ask for it, the drawing's own properties.
#pragma once

#include "runtime/folium/api/Handles.h"

#include <string>
#include <string_view>

namespace sheetwright {

class AcDbDatabase;
struct AcDbDatabaseSummaryInfo;

void WriteDocumentInformation(folium::Document* document);

/// An entry that the library refuses is left out with a warning. An empty key writes nothing.
void SetDocumentInfoEntry(folium::Document* document, std::u16string_view key, std::u16string_view value);

/// The program's name and version, asked of the server once in a process.
const std::u16string& CreatorText();

/// Empty for a drawing that has none.
AcDbDatabaseSummaryInfo GetSummaryInfo(const AcDbDatabase& database);
std::u16string SummaryHyperlinkBase(const AcDbDatabase& database);

} // namespace sheetwright

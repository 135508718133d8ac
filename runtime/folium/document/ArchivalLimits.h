// The limits that PDF/A-1 sets on numbers, strings, arrays and dictionaries.
#pragma once

namespace sheetwright::folium {

class Document;

/// Writes large real numbers as integers. Fails for what cannot be brought within the limits, rather than let
/// the file claim a standard that it does not meet.
void enforceArchivalLimits(Document& doc);

} // namespace sheetwright::folium

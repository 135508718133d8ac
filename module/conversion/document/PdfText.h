// The encodings that the document features share: text strings, UTF-8, dates and compressed streams. The PDF
// library must be running.
#pragma once

#include "runtime/folium/api/ScrivSupportTable.h"

#include <string>
#include <string_view>

namespace sheetwright {

/// The bytes of a PDF text string: a byte-order mark, then UTF-16BE.
std::string WideToPdfText(std::u16string_view text);
/// The same for a text that came from an automation object.
inline std::string PdfTextFromBstr(std::u16string_view text) {
    return WideToPdfText(text);
}
/// The same for a text in the ANSI code page.
std::string PdfTextFromNarrow(std::string_view text);

/// Reads a text string back, up to its first zero unit.
std::u16string BstrFromPdfText(std::string_view bytes);

/// For strings that are bytes rather than text, such as web addresses.
std::string WideToUtf8(std::u16string_view text);

/// With the time zone, as in "D:20240305070809+05'30'".
std::string FormatPdfDate(const folium::PdfDateTimeRecord& date);

folium::Object NewPdfTextStringObject(folium::ObjectDoc* doc, std::u16string_view text);
folium::Object NewFlateStream(std::string_view data, folium::ObjectDoc* doc);

} // namespace sheetwright

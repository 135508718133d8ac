#include "module/conversion/document/PdfText.h"

#include "module/platform/folium/FoliumTables.h"
#include "module/platform/folium/PdfObjects.h"
#include "runtime/system/CodePage.h"
#include "runtime/system/Text.h"

namespace sheetwright {

std::string WideToPdfText(std::u16string_view text) {
    return SvcExtra.textToStringBytes(text);
}

std::string PdfTextFromNarrow(std::string_view text) {
    return WideToPdfText(decodeText(text));
}

std::u16string BstrFromPdfText(std::string_view bytes) {
    return SvcExtra.textUnicode(bytes);
}

std::string WideToUtf8(std::u16string_view text) {
    return toUtf8(text);
}

std::string FormatPdfDate(const folium::PdfDateTimeRecord& date) {
    return ScrivSupport.dateText(date);
}

folium::Object NewPdfTextStringObject(folium::ObjectDoc* doc, std::u16string_view text) {
    return ObjLayer.newString(doc, WideToPdfText(text));
}

folium::Object NewFlateStream(std::string_view data, folium::ObjectDoc* doc) {
    return MakeStream(doc, data, {{"Filter", "FlateDecode"_atom}});
}

} // namespace sheetwright

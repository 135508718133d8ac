// The fonts of one conversion. Each style gets its font when its first text is drawn: a shape font of its
// name, else a face of its name, else the drawing's alternate font, else that of the standard style.
#pragma once

#include "formats/shx/FontCacheEntry.h"
#include "module/text/fonts/PdfFontRecord.h"
#include "runtime/folium/api/Handles.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

namespace sheetwright {

class AcDbDatabase;
struct AcGiTextStyle;

class TextMeasureHelper {
public:
    TextMeasureHelper(const AcDbDatabase& database, folium::ObjectDoc* document,
                      folium::Font* hiddenTextFont);
    TextMeasureHelper(const TextMeasureHelper&) = delete;
    TextMeasureHelper& operator=(const TextMeasureHelper&) = delete;

    /// Completes the fonts in the document, which therefore has to be open still.
    ~TextMeasureHelper();

    PdfFontRecord& FindOrCreatePdfFont(const AcGiTextStyle& style);

    /// Null when the host does not find the file, or it does not load.
    const FontCacheEntry* FindOrLoadShxFont(std::u16string_view fileName);
    /// "not found", or why a shape font of that name cannot be read.
    std::string whyMissing(std::u16string_view fontName) const;

private:
    /// Typeface, file, big font, bold, italic, character set, vertical.
    using FontKey = std::tuple<std::u16string, std::u16string, std::u16string, bool, bool, int, bool>;

    void selectWithFallbacks(PdfFontRecord& record, const AcGiTextStyle& style);
    bool select(PdfFontRecord& record, const AcGiTextStyle& style);
    bool selectShapeFont(PdfFontRecord& record, std::u16string_view name, std::u16string_view bigFontName);
    bool selectFace(PdfFontRecord& record, std::u16string_view name, const AcGiTextStyle& style);

    const AcDbDatabase& database_;
    folium::ObjectDoc* document_;
    folium::Ref<folium::Font> hiddenTextFont_;
    FontSetRef fontSet_;
    std::map<std::u16string, std::optional<FontCacheEntry>, std::less<>> fontCache_;
    std::map<FontKey, PdfFontRecord, std::less<>> fontsByName_;
};

/// The host's FONTALT, or "Simplex.shx" when that is empty.
std::u16string AlternateFontName();

} // namespace sheetwright

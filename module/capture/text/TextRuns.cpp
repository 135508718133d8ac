#include "module/capture/text/TextRuns.h"

#include "module/platform/folium/FoliumTables.h"
#include "module/text/fonts/PdfFontRecord.h"
#include "module/text/fonts/TextEncoding.h"
#include "module/text/fonts/UprightCharacters.h"

#include <algorithm>

namespace sheetwright {

folium::Ref<folium::Element> WriteTextRuns(std::u16string_view characters, const PdfFontRecord& font,
                                           const RunAppearance& appearance) {
    const auto isUpright = [&](char16_t character) {
        return font.verticalPdfFont && IsSpecialCharForFont(font.fontDict, character);
    };

    // Turned characters are centred on half the height of the capitals.
    const double halfCapital = (font.glyphBox.yMax - font.glyphBox.yMin) / 2000.0;
    const folium::Matrix quarterTurn{0, 1, -1, 0, 0, halfCapital};

    const folium::Ref<folium::Element> element = PageCraft.newText();
    folium::Point start;
    while (!characters.empty()) {
        const bool upright = isUpright(characters.front());
        const std::u16string_view run(characters.begin(), std::ranges::find(characters, !upright, isUpright));
        characters.remove_prefix(run.size());
        const std::string codes = EncodeTextForFont(font, run, false).codes;
        if (codes.empty())
            continue;

        const folium::Matrix placed =
            ScrivSupport.matrixConcat(appearance.matrix, folium::Matrix::translation(start.x, start.y));
        PageCraft.textAdd(element, codes, upright ? font.verticalPdfFont : font.pdfFont,
                          appearance.graphicsState, appearance.textRunState,
                          upright ? ScrivSupport.matrixConcat(placed, quarterTurn) : placed);

        const folium::Point advance = PageScan.textRunAdvance(element, PageScan.textRunCount(element) - 1);
        start = upright ? folium::Point{start.x - advance.y, start.y + advance.x}
                        : folium::Point{start.x + advance.x, start.y + advance.y};
    }
    return element;
}

} // namespace sheetwright

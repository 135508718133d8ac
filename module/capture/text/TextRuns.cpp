/*
 * Writes characters into text elements as runs laid end to end, and tells from a matrix whether
 * text lies along an axis and unmirrored. Both writers cut their text into stretches, of words and
 * spaces or of upright and turned characters, and split these further where there is tracking.
 * They carry one pen point from run to run, in the space that the appearance's matrix maps from,
 * so the runs have to be added in reading order.
 */
#include "module/capture/text/TextRuns.h"

#include "module/platform/folium/FoliumTables.h"
#include "module/text/fonts/PdfFontRecord.h"
#include "module/text/fonts/TextEncoding.h"
#include "module/text/fonts/UprightCharacters.h"
#include "runtime/system/Text.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace sheetwright {
namespace {

/// How far a baseline may lean off an axis and still be taken as along it.
constexpr double kAxisTolerance = 1e-6;

bool isSpace(char16_t character) {
    return character == u' ' || character == u'\u3000';
}

/// Adds one run after the others and gives where the next one starts.
folium::Point addRunAt(folium::Element* element, folium::Point start, std::string_view codes,
                       folium::Font* font, const RunAppearance& appearance, const folium::Matrix& turn = {}) {
    // The turn applies to the glyphs first, then the shift to the pen, then the appearance's
    // matrix.
    const folium::Matrix placed =
        ScrivSupport.matrixConcat(appearance.matrix, folium::Matrix::translation(start.x, start.y));
    PageCraft.textAdd(element, codes, font, appearance.graphicsState, appearance.textRunState,
                      ScrivSupport.matrixConcat(placed, turn));
    // Measured on the run just added, which is the last. Tracking scales the whole advance, which
    // works because a run holds a single character whenever tracking is not 1: an advance of 0.5
    // at 1.2 moves the pen by 0.6.
    const folium::Point advance = PageScan.textRunAdvance(element, PageScan.textRunCount(element) - 1);
    return {start.x + advance.x * appearance.tracking, start.y + advance.y * appearance.tracking};
}

/// Hands on the characters as one run, or each as a run of its own where tracking moves them apart.
void forEachRunOf(std::u16string_view characters, const RunAppearance& appearance,
                  const std::function<void(std::u16string_view run)>& add) {
    if (appearance.tracking == 1) {
        add(characters);
        return;
    }
    for (std::size_t position = 0; position < characters.size();) {
        const std::size_t first = position;
        // Called only to move `position` on, so that both halves of a surrogate pair stay in one
        // run.
        nextCodePoint(characters, position);
        add(characters.substr(first, position - first));
    }
}

} // namespace

bool ReadsFromItsGlyphs(const folium::Matrix& m) {
    // Most text lies exactly along an axis, which needs no length to tell.
    const bool alongAnAxis = (m.a == 0 || m.b == 0) && std::isfinite(m.a) && std::isfinite(m.b);
    // The tolerance is relative to the length of the baseline: with a = 1, b = 1e-7 is on the axis
    // and b = 1e-5 is not. Taking the smaller of the two lets quarter turns pass as well.
    const bool onAnAxis =
        alongAnAxis || std::min(std::abs(m.a), std::abs(m.b)) <= kAxisTolerance * std::hypot(m.a, m.b);
    // A determinant of zero or less means collapsed or mirrored text, which is refused even along
    // an axis.
    return onAnAxis && m.a * m.d - m.b * m.c > 0;
}

void AddSpelledOutWords(folium::Element* element, std::u16string_view characters, const PdfFontRecord& font,
                        const RunAppearance& appearance) {
    folium::Point start;
    while (!characters.empty()) {
        const bool spaces = isSpace(characters.front());
        // The first character always matches itself, so a part is never empty and the loop ends.
        const std::u16string_view part(characters.begin(), std::ranges::find_if(characters, [&](char16_t c) {
                                           return isSpace(c) != spaces;
                                       }));
        characters.remove_prefix(part.size());
        const int firstRun = PageScan.textRunCount(element);
        forEachRunOf(part, appearance, [&](std::u16string_view run) {
            if (const std::string codes = EncodeTextForFont(font, run, false).codes; !codes.empty())
                start = addRunAt(element, start, codes, font.pdfFont, appearance);
        });
        // A word that encodes to no codes adds no run, so there would be none at `firstRun` to
        // mark.
        if (!spaces && PageScan.textRunCount(element) > firstRun)
            PageCraft.setTextRunActualText(element, firstRun, part);
    }
}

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
        // Runs up to the first character that `isUpright` judges differently from the front one.
        const std::u16string_view run(characters.begin(), std::ranges::find(characters, !upright, isUpright));
        characters.remove_prefix(run.size());
        forEachRunOf(run, appearance, [&](std::u16string_view piece) {
            const std::string codes = EncodeTextForFont(font, piece, false).codes;
            if (codes.empty())
                return;
            if (!upright) {
                start = addRunAt(element, start, codes, font.pdfFont, appearance);
                return;
            }
            const folium::Point end =
                addRunAt(element, start, codes, font.verticalPdfFont, appearance, quarterTurn);
            // `end` leaves the turn out, so the step is turned here by the same quarter: a
            // vertical advance of (0, -1) moves the pen by (1, 0), on along the line.
            start = {start.x - (end.y - start.y), start.y + (end.x - start.x)};
        });
    }
    return element;
}

} // namespace sheetwright

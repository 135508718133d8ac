#include "module/capture/text/ShapedText.h"

#include "module/platform/folium/FoliumTables.h"
#include "module/text/fonts/PdfFontRecord.h"
#include "runtime/system/Text.h"
#include "runtime/system/TextDirection.h"

#include <algorithm>
#include <cmath>

namespace sheetwright {
namespace {

/// Glyph ids do not depend on it, nor do the lengths of shaped glyphs.
constexpr float kAnySize = 10;
constexpr double kThousandths = 1000;
/// Nearer than this, in thousandths of an em, a glyph goes on where the one before it ends.
constexpr double kSamePlace = 0.5;

constexpr int kBetweenWords = -1;

/// The line's characters, and where each begins in its UTF-16 text.
struct Characters {
    std::u32string text;
    std::vector<std::size_t> offsets; ///< one more than there are characters
};

Characters charactersOf(std::u16string_view line) {
    Characters characters;
    for (std::size_t position = 0; position < line.size();) {
        characters.offsets.push_back(position);
        characters.text += nextCodePoint(line, position);
    }
    characters.offsets.push_back(line.size());
    return characters;
}

/// The word of each unit of the text, counted from 0; spaces belong to none.
std::vector<int> wordsOf(std::u16string_view line) {
    std::vector<int> words(line.size(), kBetweenWords);
    int word = kBetweenWords;
    bool inWord = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const bool space = line[i] == u' ' || line[i] == u'\u3000';
        if (!space && !inWord)
            ++word;
        inWord = !space;
        words[i] = space ? kBetweenWords : word;
    }
    return words;
}

/// A glyph where it lies on the line, in thousandths of an em before the horizontal scaling.
struct PlacedGlyph {
    TyphShapedGlyph glyph;
    double x = 0;
    double y = 0;
};

/// The glyphs of one directional run, and the units of the line that each reads.
struct ShapedRun {
    std::vector<PlacedGlyph> glyphs; ///< from left to right
    std::size_t begin = 0;
    std::size_t end = 0;
    bool rightToLeft = false;
};

/// A glyph reads from its first character to the first character of the glyph that follows it in the text.
/// Of several glyphs made from one character, the first reads it and the others nothing.
std::vector<std::size_t> readingEnds(const ShapedRun& run, std::span<const std::size_t> typed) {
    std::vector<std::size_t> ends(run.glyphs.size());
    for (std::size_t i = 0; i < typed.size();) {
        const std::uint32_t offset = run.glyphs[typed[i]].glyph.offset;
        std::size_t next = i + 1;
        while (next < typed.size() && run.glyphs[typed[next]].glyph.offset == offset)
            ends[typed[next++]] = offset;
        ends[typed[i]] = next < typed.size() ? run.glyphs[typed[next]].glyph.offset : run.end;
        i = next;
    }
    return ends;
}

/// The glyphs in the order of the characters that they were made from.
std::vector<std::size_t> inTypedOrder(const ShapedRun& run) {
    std::vector<std::size_t> order(run.glyphs.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = run.rightToLeft ? order.size() - 1 - i : i;
    std::ranges::stable_sort(order, {}, [&](std::size_t i) { return run.glyphs[i].glyph.offset; });
    return order;
}

/// Glyphs side by side that a viewer sets at their own advances, from one position.
class GlyphPlacer {
public:
    GlyphPlacer(folium::Element* element, const PdfFontRecord& font, const RunAppearance& appearance)
        : element_(element), font_(font), appearance_(appearance),
          scale_(folium::fixedToFloat(appearance.textRunState.horizontalScaling) / 100) {}

    void place(const PlacedGlyph& placed) {
        if (codes_.empty() || std::abs(placed.x - pieceEnd_) > kSamePlace || placed.y != pieceY_) {
            flush();
            pieceX_ = pieceEnd_ = placed.x;
            pieceY_ = placed.y;
        }
        codes_ += static_cast<char>(placed.glyph.id >> 8);
        codes_ += static_cast<char>(placed.glyph.id);
        pieceEnd_ += placed.glyph.width;
    }

    /// Adds the glyphs that wait as one run.
    void flush() {
        if (codes_.empty())
            return;
        const folium::Matrix start =
            folium::Matrix::translation(pieceX_ / kThousandths * scale_, pieceY_ / kThousandths);
        PageCraft.textAdd(element_, codes_, font_.pdfFont, appearance_.graphicsState,
                          appearance_.textRunState, ScrivSupport.matrixConcat(appearance_.matrix, start));
        codes_.clear();
    }

private:
    folium::Element* element_;
    const PdfFontRecord& font_;
    const RunAppearance& appearance_;
    double scale_;
    std::string codes_;
    double pieceX_ = 0, pieceY_ = 0, pieceEnd_ = 0;
};

class ShapedWriter {
public:
    ShapedWriter(std::u16string_view line, const PdfFontRecord& font, const RunAppearance& appearance)
        : line_(line), font_(font), appearance_(appearance), words_(wordsOf(line)),
          notdef_(GetTyphNotdefGlyph(font.fontDict)), shaped_{PageCraft.newText()},
          placer_(shaped_.element.get(), font, appearance) {}

    ShapedElement write() && {
        const FontInstanceRef instance = NewTyphFontInstance(
            font_.fontDict, kAnySize, NewTyphEncodingFromPredefined(TyphPredefinedEncoding::Utf16));
        if (!instance)
            return {};
        const Characters characters = charactersOf(line_);
        double pen = 0;
        for (const DirectionalRun& order : visualRuns(characters.text)) {
            write(shape(instance, characters, order, pen));
        }
        return std::move(shaped_);
    }

private:
    ShapedRun shape(const FontInstanceRef& instance, const Characters& characters,
                    const DirectionalRun& order, double& pen) const {
        ShapedRun run{.begin = characters.offsets[order.begin],
                      .end = characters.offsets[order.end],
                      .rightToLeft = order.rightToLeft};
        for (TyphShapedGlyph glyph :
             ShapeTyphText(instance, line_.substr(run.begin, run.end - run.begin), order.rightToLeft)) {
            glyph.offset += static_cast<std::uint32_t>(run.begin);
            run.glyphs.push_back({glyph, pen + glyph.xOffset, glyph.yOffset});
            pen += glyph.advance * appearance_.tracking;
        }
        return run;
    }

    /// Word by word, each glyph in the order of its characters, so that a reader that takes glyphs as they
    /// come finds the characters as typed, and one that orders them by their place does too. A word whose
    /// glyphs cannot say so, because the face merged or moved them, is marked with its characters: as a
    /// whole from left to right, and glyph by glyph from right to left, where readers order what they find.
    void write(const ShapedRun& run) {
        const std::vector<std::size_t> typed = inTypedOrder(run);
        const std::vector<std::size_t> ends = readingEnds(run, typed);
        for (std::size_t first = 0; first < typed.size();) {
            const int word = words_[run.glyphs[typed[first]].glyph.offset];
            std::size_t last = first;
            bool readable = true;
            for (; last < typed.size() && words_[run.glyphs[typed[last]].glyph.offset] == word; ++last) {
                const std::size_t glyph = typed[last];
                readable &= readsAs(run.glyphs[glyph].glyph, ends[glyph]) && !movesBack(run, typed, last);
            }
            const std::size_t begin = run.glyphs[typed[first]].glyph.offset;
            const std::size_t end = ends[typed[last - 1]];
            if (!run.rightToLeft && !readable && word != kBetweenWords)
                writeAsSeen(run, std::span(typed).subspan(first, last - first), ends, begin, end);
            else if (!run.rightToLeft || readable || word == kBetweenWords)
                writeSpan(run, std::span(typed).subspan(first, last - first), false, begin, end);
            else
                for (std::size_t i = first; i < last; ++i)
                    writeSpan(run, std::span(typed).subspan(i, 1), true, run.glyphs[typed[i]].glyph.offset,
                              ends[typed[i]]);
            first = last;
        }
    }

    /// A word whose glyphs stand in another order than its characters, or whose marks stand back over their
    /// letters, goes from left to right in codes of its own: each reads as the characters that it comes to
    /// in the order typed, so that readers that take glyphs as they come find the word whole. It is marked
    /// with its characters too, for readers that know such marks.
    void writeAsSeen(const ShapedRun& run, std::span<const std::size_t> word,
                     std::span<const std::size_t> ends, std::size_t begin, std::size_t end) {
        std::vector<std::size_t> seen(word.begin(), word.end());
        std::ranges::sort(seen);
        std::vector<PlacedGlyph> coded;
        coded.reserve(seen.size());
        for (const auto& [glyphs, text] : syllablesOf(run, seen, ends))
            for (std::size_t i = 0; i < glyphs.size(); ++i) {
                const std::size_t index = seen[glyphs.first + i];
                PlacedGlyph glyph = run.glyphs[index];
                shaped_.lacksCharacters |= glyph.glyph.id == notdef_;
                // A glyph left over from a syllable of fewer characters reads as it does elsewhere. Its width
                // stays that of the font program, as an archive requires.
                if (const std::u16string_view reading = readingOf(text, i, glyphs.size()); !reading.empty())
                    glyph.glyph.id =
                        PageCraft.codeReadingAs(font_.pdfFont, static_cast<std::uint16_t>(glyph.glyph.id),
                                                reading, glyph.glyph.width);
                coded.push_back(glyph);
            }
        const int firstRun = PageScan.textRunCount(shaped_.element.get());
        for (const PlacedGlyph& glyph : coded)
            placer_.place(glyph);
        placer_.flush();
        if (PageScan.textRunCount(shaped_.element.get()) > firstRun)
            PageCraft.setTextRunActualText(shaped_.element.get(), firstRun, line_.substr(begin, end - begin));
    }

    struct Syllable {
        struct {
            std::size_t first = 0;
            std::size_t count = 0;
            std::size_t size() const { return count; }
        } glyphs;
        std::u16string_view text;
    };

    /// The fewest glyphs side by side on the page that stand for characters side by side in the text.
    std::vector<Syllable> syllablesOf(const ShapedRun& run, std::span<const std::size_t> seen,
                                      std::span<const std::size_t> ends) const {
        std::vector<std::size_t> lowestAfter(seen.size() + 1, run.end);
        for (std::size_t i = seen.size(); i-- > 0;)
            lowestAfter[i] = std::min<std::size_t>(lowestAfter[i + 1], run.glyphs[seen[i]].glyph.offset);
        std::vector<Syllable> syllables;
        for (std::size_t first = 0; first < seen.size();) {
            std::size_t low = run.glyphs[seen[first]].glyph.offset, high = low;
            std::size_t last = first;
            for (; last < seen.size(); ++last) {
                low = std::min<std::size_t>(low, run.glyphs[seen[last]].glyph.offset);
                high = std::max(high, ends[seen[last]]);
                if (lowestAfter[last + 1] >= high)
                    break;
            }
            last = std::min(last, seen.size() - 1);
            syllables.push_back({{first, last + 1 - first}, line_.substr(low, high - low)});
            first = last + 1;
        }
        return syllables;
    }

    /// The share of a syllable's characters that its glyph at `index` of `count` reads as: one each, and the
    /// rest for the last.
    static std::u16string_view readingOf(std::u16string_view text, std::size_t index, std::size_t count) {
        std::size_t from = 0;
        for (std::size_t i = 0; i < index && from < text.size(); ++i)
            from += text[from] >= 0xD800 && text[from] < 0xDC00 ? 2 : 1;
        if (index + 1 == count || from >= text.size())
            return text.substr(std::min(from, text.size()));
        const std::size_t length = text[from] >= 0xD800 && text[from] < 0xDC00 ? 2 : 1;
        return text.substr(from, length);
    }

    /// Whether the glyph stands against the direction of its run from the one typed before it, as a mark
    /// does over its letter: readers that order glyphs by place take it for another word.
    static bool movesBack(const ShapedRun& run, std::span<const std::size_t> typed, std::size_t index) {
        if (index == 0)
            return false;
        const PlacedGlyph& glyph = run.glyphs[typed[index]];
        const PlacedGlyph& before = run.glyphs[typed[index - 1]];
        if (glyph.y != before.y)
            return true;
        return run.rightToLeft ? glyph.x + glyph.glyph.width > before.x + kSamePlace
                               : glyph.x < before.x + before.glyph.width - kSamePlace;
    }

    void writeSpan(const ShapedRun& run, std::span<const std::size_t> glyphs, bool marked, std::size_t begin,
                   std::size_t end) {
        const int firstRun = PageScan.textRunCount(shaped_.element.get());
        for (const std::size_t glyph : glyphs) {
            shaped_.lacksCharacters |= run.glyphs[glyph].glyph.id == notdef_;
            placer_.place(run.glyphs[glyph]);
        }
        placer_.flush();
        if (marked && PageScan.textRunCount(shaped_.element.get()) > firstRun && end > begin)
            PageCraft.setTextRunActualText(shaped_.element.get(), firstRun, line_.substr(begin, end - begin));
    }

    bool readsAs(const TyphShapedGlyph& glyph, std::size_t end) const {
        return glyph.id != notdef_ && end > glyph.offset &&
               PageCraft.setGlyphReading(font_.pdfFont, static_cast<std::uint16_t>(glyph.id),
                                         line_.substr(glyph.offset, end - glyph.offset));
    }

    std::u16string_view line_;
    const PdfFontRecord& font_;
    const RunAppearance& appearance_;
    std::vector<int> words_;
    std::uint32_t notdef_;
    ShapedElement shaped_;
    GlyphPlacer placer_;
};

} // namespace

bool ShapesText(std::u16string_view characters, const PdfFontRecord& font) {
    return font.kind == PdfFontKind::FontEngine && font.composite && !font.verticalPdfFont &&
           GetTyphFontTechnology(font.fontDict) == TyphTechnology::TrueType && anyNeedsShaping(characters);
}

ShapedElement WriteShapedText(std::u16string_view line, const PdfFontRecord& font,
                              const RunAppearance& appearance) {
    return ShapedWriter(line, font, appearance).write();
}

} // namespace sheetwright

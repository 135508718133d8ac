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

/// The glyphs of one directional run, and the units of the line that each cluster reads.
struct ShapedRun {
    std::vector<PlacedGlyph> glyphs; ///< from left to right
    std::size_t begin = 0;
    std::size_t end = 0;
    bool rightToLeft = false;
};

/// A cluster reaches to where the next one begins.
std::size_t clusterEnd(const ShapedRun& run, std::size_t offset) {
    std::size_t end = run.end;
    for (const PlacedGlyph& placed : run.glyphs)
        if (placed.glyph.offset > offset)
            end = std::min<std::size_t>(end, placed.glyph.offset);
    return end;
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
        PageCraft.textAdd(element_, codes_, font_.pdfFont, appearance_.graphicsState, appearance_.textRunState,
                          ScrivSupport.matrixConcat(appearance_.matrix, start));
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
            const ShapedRun run = shape(instance, characters, order, pen);
            if (run.rightToLeft)
                writeFromTheRight(run);
            else
                writeFromTheLeft(run);
        }
        return std::move(shaped_);
    }

private:
    ShapedRun shape(const FontInstanceRef& instance, const Characters& characters, const DirectionalRun& order,
                    double& pen) const {
        ShapedRun run{.begin = characters.offsets[order.begin],
                      .end = characters.offsets[order.end],
                      .rightToLeft = order.rightToLeft};
        for (TyphShapedGlyph glyph : ShapeTyphText(instance, line_.substr(run.begin, run.end - run.begin),
                                                   order.rightToLeft)) {
            glyph.offset += static_cast<std::uint32_t>(run.begin);
            run.glyphs.push_back({glyph, pen + glyph.xOffset, glyph.yOffset});
            pen += glyph.advance * appearance_.tracking;
        }
        return run;
    }

    /// Word by word, as they stand on the page. A word whose glyphs do not read as its characters, because
    /// shaping moved or merged them, is marked with them.
    void writeFromTheLeft(const ShapedRun& run) {
        for (std::size_t first = 0; first < run.glyphs.size();) {
            const int word = words_[run.glyphs[first].glyph.offset];
            std::size_t last = first;
            std::size_t begin = run.end, end = run.begin;
            bool readable = true;
            for (; last < run.glyphs.size() && words_[run.glyphs[last].glyph.offset] == word; ++last) {
                const std::size_t offset = run.glyphs[last].glyph.offset;
                begin = std::min(begin, offset);
                end = std::max(end, clusterEnd(run, offset));
                readable &= readsAsItsCluster(run, last);
            }
            writeSpan(run.glyphs, first, last, word != kBetweenWords && !readable, begin, end);
            first = last;
        }
    }

    /// Cluster by cluster in the order in which they were typed, so that a reader that takes the glyphs as
    /// they come finds the characters in that order, and one that orders them by place does too.
    void writeFromTheRight(const ShapedRun& run) {
        std::vector<PlacedGlyph> glyphs(run.glyphs.rbegin(), run.glyphs.rend());
        for (std::size_t first = 0; first < glyphs.size();) {
            const std::uint32_t cluster = glyphs[first].glyph.offset;
            std::size_t last = first;
            while (last < glyphs.size() && glyphs[last].glyph.offset == cluster)
                ++last;
            bool readable = true;
            for (std::size_t i = first; i < last; ++i)
                readable &= readsAsItsCluster(run, run.glyphs.size() - 1 - i);
            writeSpan(glyphs, first, last, !readable, cluster, clusterEnd(run, cluster));
            first = last;
        }
    }

    void writeSpan(std::span<const PlacedGlyph> glyphs, std::size_t first, std::size_t last, bool marked,
                   std::size_t begin, std::size_t end) {
        const int firstRun = PageScan.textRunCount(shaped_.element.get());
        for (std::size_t i = first; i < last; ++i) {
            shaped_.lacksCharacters |= glyphs[i].glyph.id == notdef_;
            placer_.place(glyphs[i]);
        }
        placer_.flush();
        if (marked && PageScan.textRunCount(shaped_.element.get()) > firstRun && end > begin)
            PageCraft.setTextRunActualText(shaped_.element.get(), firstRun, line_.substr(begin, end - begin));
    }

    /// A cluster of one glyph reads as all its characters. A right-to-left one of as many glyphs as
    /// characters reads a character to a glyph, in the order typed; where a script reorders its marks, a
    /// cluster of several glyphs is marked with its characters.
    bool readsAsItsCluster(const ShapedRun& run, std::size_t index) const {
        const TyphShapedGlyph& glyph = run.glyphs[index].glyph;
        if (glyph.id == notdef_)
            return false;
        const std::size_t end = clusterEnd(run, glyph.offset);
        std::vector<std::size_t> members;
        for (std::size_t i = 0; i < run.glyphs.size(); ++i)
            if (run.glyphs[i].glyph.offset == glyph.offset)
                members.push_back(i);
        if (run.rightToLeft)
            std::ranges::reverse(members);
        const std::u16string_view cluster = line_.substr(glyph.offset, end - glyph.offset);
        if (members.size() == 1)
            return PageCraft.setGlyphReading(font_.pdfFont, static_cast<std::uint16_t>(glyph.id), cluster);
        const Characters characters = charactersOf(cluster);
        if (!run.rightToLeft || characters.text.size() != members.size())
            return false;
        const std::size_t place = std::ranges::find(members, index) - members.begin();
        const std::size_t from = characters.offsets[place];
        return PageCraft.setGlyphReading(font_.pdfFont, static_cast<std::uint16_t>(glyph.id),
                                         cluster.substr(from, characters.offsets[place + 1] - from));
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

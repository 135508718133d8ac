#include "module/capture/text/StrokeText.h"

#include "module/capture/PdfGiWorldGeometry.h"
#include "module/capture/linetypes/LinePatterns.h"
#include "module/capture/text/PlacedText.h"
#include "module/capture/text/TextRuns.h"
#include "module/platform/folium/FoliumTables.h"
#include "module/text/fonts/PdfFontRecord.h"
#include "module/text/fonts/TextEncoding.h"
#include "module/text/shx/ShapeDraw.h"
#include "runtime/cad/graphics/AcGiTextStyle.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace sheetwright {
namespace {

/// A word, or the spaces between two, and where the pen was before and after it, in glyph space.
struct DrawnWord {
    std::u16string_view source;
    AcGePoint3d start;
    AcGePoint3d end;
};

/// Spaces get boxes of their own, so that the characters of a word cover only its strokes.
std::u16string_view firstWordOf(std::u16string_view text) {
    return text.substr(0, text.front() == u' ' ? text.find_first_not_of(u' ') : text.find(u' '));
}

/// The words and the runs of spaces between them, drawn one after the other.
void drawWords(const PlacedText& text, ShapeDraw& pen, std::uint32_t lines, std::vector<DrawnWord>& words) {
    const FillTypeScope outlinesOnly(text.geometry.traits, kAcGiFillNever);
    const ContinuousLinetypeScope solid(text.geometry.traits);

    ShxTextDrawer& drawer = text.font.shxDrawer;
    drawer.setHeight(text.style.textSize);
    drawer.widthFactor = text.style.xScale;
    drawer.tracking = text.style.trackingPercent;
    drawer.lineFlags = lines;
    drawer.position = {};

    words.clear();
    for (std::u16string_view rest = text.source; !rest.empty();
         rest.remove_prefix(words.back().source.size())) {
        DrawnWord& word = words.emplace_back(DrawnWord{firstWordOf(rest), drawer.position});
        pen.drawWord(drawer, word.source, text.style.vertical, text.raw);
        // The word ends where its last character does, before the room that tracking leaves after it.
        word.end = drawer.position - AcGeVector3d(drawer.spreadAfterLast, 0, 0);
    }
    pen.placeWords();
}

/// Hidden characters show nothing, so those of mirrored text may stand upright over the same box, where
/// readers of the page find them in the order of the text: backwards text is then turned by a half.
folium::Matrix uprightOf(const folium::Matrix& m) {
    if (m.a * m.d - m.b * m.c >= 0)
        return m;
    return {m.a, m.b, -m.c, -m.d, m.h + m.c, m.v + m.d};
}

constexpr double kNoNumber = std::numeric_limits<double>::quiet_NaN();

/// Hidden characters are all equally wide, so each word is stretched over its own strokes.
class HiddenText {
public:
    /// Of as many pieces as are given, each added in its turn.
    HiddenText(const PlacedText& text, const AcGeMatrix3d& glyphToModel, const AcDbExtents& ink,
               std::size_t pieceCount)
        : text_(text), ink_(ink), state_(TextGraphicsState(text.geometry)),
          boxes_(text.geometry, glyphToModel), pieceCount_(static_cast<int>(pieceCount)) {}

    void add(const DrawnWord& word) {
        const std::u16string_view characters = charactersOf(word);
        const TextBox box = boxOver(word);
        const double height = box.y.length();
        const double characterWidth = box.x.length() / static_cast<double>(characters.size());
        const auto matrix = boxes_.matrixOf({box.origin, box.x.normal() * height, box.y, box.z});
        if (characters.empty() || !matrix)
            return;

        if (!element_) {
            element_ = PageCraft.newText();
            PageCraft.reserveTextRuns(element_, pieceCount_);
        }
        const folium::TextState textState{.renderMode = folium::TextRenderMode::Invisible,
                                          .horizontalScaling =
                                              folium::floatToFixed(100 * characterWidth / height)};
        const folium::Matrix forwards = uprightOf(*matrix);
        if (readsFromItsGlyphs(forwards)) {
            addRun(characters, textState, forwards);
            // A code of the hidden font reads as one unit of UTF-16, which half a character is not.
            if (std::ranges::any_of(characters,
                                    [](char16_t unit) { return unit >= 0xD800 && unit < 0xE000; }))
                PageCraft.setTextRunActualText(element_, PageScan.textRunCount(element_.get()) - 1,
                                               characters);
        } else
            AddSpelledOutWords(element_, characters, text_.font, {state_, textState, forwards});
    }

    void write() const {
        if (element_)
            text_.geometry.content.appendElement(element_);
    }

private:
    /// The words of a text mostly lie on the page as the one before, so that only their places differ.
    bool readsFromItsGlyphs(const folium::Matrix& m) {
        if (m.a != lastLinear_[0] || m.b != lastLinear_[1] || m.c != lastLinear_[2] ||
            m.d != lastLinear_[3]) {
            readsFromItsGlyphs_ = ReadsFromItsGlyphs(m);
            lastLinear_ = {m.a, m.b, m.c, m.d};
        }
        return readsFromItsGlyphs_;
    }

    /// The runs of a text share their font and state, so those after the first take them from it unchecked.
    void addRun(std::u16string_view characters, const folium::TextState& textState,
                const folium::Matrix& matrix) {
        EncodeTextForFont(text_.font, characters, false, encoded_);
        if (hasRun_) {
            PageCraft.textAddLikeLast(element_, encoded_.codes, textState, matrix);
            return;
        }
        PageCraft.textAdd(element_, encoded_.codes, text_.font.pdfFont, state_, textState, matrix);
        hasRun_ = true;
    }

    /// A text of plain characters is its own decoding, and so is each of its words.
    std::u16string_view charactersOf(const DrawnWord& word) {
        if (text_.isPlain)
            return word.source;
        TextCodeState switches;
        decoded_ = DecodeText(switches, word.source, text_.raw, text_.font.shxDrawer.bigFont());
        return decoded_;
    }

    /// Along the word's advance, and across all that the text has drawn.
    TextBox boxOver(const DrawnWord& word) const {
        const AcGePoint3d low = ink_.minPoint();
        const AcGeVector3d size = ink_.maxPoint() - low;
        const double stretch = text_.style.xScale;
        if (text_.style.vertical && word.end.y < word.start.y) {
            return {{low.x * stretch, word.start.y, 0},
                    {0, word.end.y - word.start.y, 0},
                    {size.x * stretch, 0, 0}};
        }
        // Where the pen does not advance, only the strokes say how wide the word is.
        const bool advances = word.end.x > word.start.x;
        const double left = advances ? word.start.x : low.x;
        const double width = advances ? word.end.x - word.start.x : size.x;
        return {{left * stretch, low.y, 0}, {width * stretch, 0, 0}, {0, size.y, 0}};
    }

    const PlacedText& text_;
    const AcDbExtents& ink_;
    const folium::GraphicsState state_;
    BoxesOnPage boxes_;
    const int pieceCount_;
    folium::Ref<folium::Element> element_;
    bool hasRun_ = false; ///< added here, in `state_`
    /// The last word's matrix but for its place, and whether it reads from its glyphs. Either sign of a zero
    /// gives the same answer, and no number is equal to one that is none, which the first is.
    std::array<double, 4> lastLinear_{kNoNumber, kNoNumber, kNoNumber, kNoNumber};
    bool readsFromItsGlyphs_ = false;
    std::u16string decoded_;
    EncodedText encoded_;
};

} // namespace

void DrawStrokeText(const PlacedText& text, bool hasLineSwitches) {
    const AcGeMatrix3d glyphToModel = text.frame() * SlantMatrix(text.style.obliquingAngle);
    ShapeDraw pen(glyphToModel);
    // Kept from text to text for its room, as no text is drawn while another is.
    thread_local std::vector<DrawnWord> words;
    drawWords(text, pen, hasLineSwitches ? 0 : text.styleLines(), words);
    if (text.geometry.state.plainTextMode || !text.font.pdfFont)
        return;

    HiddenText hidden(text, glyphToModel, pen.extents(), words.size());
    for (const DrawnWord& word : words)
        hidden.add(word);
    text.geometry.flushPendingPath();
    hidden.write();
}

} // namespace sheetwright

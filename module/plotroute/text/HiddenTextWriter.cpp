/*
 * Writes the text that one view shows as invisible runs on the page. The constructor gathers what
 * limits the view: its depth planes, the outline of its viewport and the rectangle left on the
 * page. A line is then placed character by character: each gets a box on the page, those that do
 * not show are dropped, and the rest go into one text element, which is appended to the content of
 * its layer. Words that cannot be read back from their glyphs get their spelling attached on the
 * way.
 */
#include "module/plotroute/text/HiddenTextWriter.h"

#include "module/capture/content/ContentWriter.h"
#include "module/capture/draw/PdfGiViewport.h"
#include "module/capture/text/TextRuns.h"
#include "module/conversion/links/Hyperlinks.h"
#include "module/plotroute/ContentElements.h"
#include "module/plotroute/ConverterState.h"
#include "module/plotroute/page/PageGeometry.h"
#include "module/plotroute/text/HiddenTextLine.h"
#include "runtime/cad/editor/views/ViewportOutline.h"
#include "runtime/cad/entities/blocks/AcDbViewport.h"
#include "runtime/system/Text.h"
#include "runtime/system/TextDirection.h"

#include <algorithm>
#include <cmath>

namespace sheetwright {
namespace {

constexpr folium::Rect kUnitSquare{0, 0, 1, 1};

/// In square points. A smaller character is seen edge-on, or not at all.
constexpr double kSmallestArea = 1e-8;

/// In text heights. An accent that does not advance the pen must still be there to be copied.
constexpr double kLeastAdvance = 0.01;

TextWindow betweenClippingPlanes(const PdfGiViewport& view) {
    const AcGiDepthClip depths = view.getFrontAndBackClipValues();
    // The right-hand matrix acts first: the camera target moves to the origin, then the view
    // direction becomes the z axis. The clip depths are thus compared with heights measured from
    // the target.
    return {.fromWorld = AcGeMatrix3d::worldToPlane(view.viewDir()) *
                         AcGeMatrix3d::translation(-view.getCameraTarget().asVector()),
            .front = depths.front,
            .back = depths.back};
}

AcDbExtents2d toExtents(const folium::Rect& rect) {
    return {{rect.left, rect.bottom}, {rect.right, rect.top}};
}

/// Marks the characters of a word that readers cannot put together from their places as reading that word:
/// those of every word, where tracking has moved them apart, and those of a word whose script shapes its
/// letters from left to right, whose marks take no room of their own and whose vowels may stand before.
class SpelledOutWord {
public:
    SpelledOutWord(folium::Element* text, bool always) : text_(text), always_(always), spellOut_(always) {}

    /// Takes each character before its run is added.
    void add(char32_t character, const folium::Matrix& box) {
        // The word ends before the run of the space is added, so the space is not part of the
        // spelling.
        if (character == U' ' || character == U'\u3000') {
            end();
            return;
        }
        // The count before the run is added is the index of that run: after three runs, the next
        // word starts at 3.
        if (characters_.empty())
            firstRun_ = PageScan.textRunCount(text_);
        appendCodePoint(characters_, character);
        // Once set, this holds until the word ends, because the spelling is attached to the word
        // as a whole. One shaped letter is enough.
        spellOut_ =
            spellOut_ || !ReadsFromItsGlyphs(box) || (needsShaping(character) && !isRightToLeft(character));
    }

    void end() {
        // The call gets the first run of the word but no last one, so it has to come before
        // anything else is added to the element. Without characters nothing is marked, and ending
        // twice does no harm.
        if (spellOut_ && !characters_.empty())
            PageCraft.setTextRunActualText(text_, firstRun_, characters_);
        characters_.clear();
        spellOut_ = always_;
    }

private:
    folium::Element* text_;
    std::u16string characters_;
    int firstRun_ = 0;
    const bool always_;
    bool spellOut_;
};

} // namespace

// The target is kept by reference and must outlive the writer.
HiddenTextWriter::HiddenTextWriter(const HiddenTextPage& target, const PlottedLayoutRecord& record,
                                   const ViewportMarkerContext& view)
    : target_(target), graphicsState_(PageScan.defaultGState()), worldToPaper_(view.paperToWorld.inverse()),
      layoutToPage_(LayoutToPage(record)), pageRect_(PrintableRect(record)) {
    // The sheet itself is limited by the printable rectangle alone.
    if (view.isSheet())
        return;
    if (PdfGiViewport sight; sight.setFromView(view.viewportId, view.isModelSpace))
        windows.push_back(betweenClippingPlanes(sight));

    const AcSmartPtr<AcDbViewport> viewport = view.open();
    // An outline is tested in paper coordinates, and the middle of a character decides. A
    // rectangular viewport narrows the page rectangle instead, where it is enough that the
    // character's box overlaps it.
    if (viewport && viewport->isNonRectClipOn())
        windows.push_back({worldToPaper_, ViewportOutline(*viewport).corners()});
    else if (viewport)
        pageRect_ =
            pageRect_.intersection(ScrivSupport.matrixTransformRect(layoutToPage_, RectOnSheet(*viewport)));
}

void HiddenTextWriter::placeLine(const HiddenTextLine& line, const AcGeMatrix3d& toWorld,
                                 const AcDbEntity& entity, AcDbObjectId layerId) {
    const folium::Ref<folium::Element> text = PageCraft.newText();
    SpelledOutWord word(text, line.tracking != 1);
    bool mayHaveLink = target_.convertLinks;
    for (const HiddenTextChar& character : line.chars) {
        const std::optional<folium::Matrix> box = boxOf(line, character, toWorld);
        if (!box) {
            // A hidden character parts the word, so that a spelling never contains what the view
            // does not show: with B hidden, ABC becomes the two words A and C.
            word.end();
            continue;
        }
        word.add(character.code, *box);
        addCharacter(text, character.code, *box);
        // The first call that returns false ends the search for links for the rest of this line.
        if (mayHaveLink)
            mayHaveLink = WriteHyperlinkAnnotations(
                entity, target_.page, toExtents(ScrivSupport.matrixTransformRect(*box, kUnitSquare)),
                toExtents(pageRect_));
    }
    word.end();
    // Testing first keeps a wholly hidden line from opening a container for its layer.
    if (PageScan.textRunCount(text) > 0)
        AppendElement(contentOf(layerId), text);
}

std::optional<folium::Matrix> HiddenTextWriter::boxOf(const HiddenTextLine& line,
                                                      const HiddenTextChar& character,
                                                      const AcGeMatrix3d& toWorld) const {
    // The box starts below the baseline by the descent: an ascent of 1 and a descent of 0.2 make
    // it 1.2 up vectors high.
    const AcGePoint3d corner = toWorld * (character.position - line.up * line.descent);
    const AcGeVector3d along = toWorld * line.direction * std::max(character.advance, kLeastAdvance);
    const AcGeVector3d up = toWorld * line.up * (line.ascent + line.descent);

    // Point by point, since the view may have perspective.
    const auto onPage = [&](const AcGePoint3d& point) {
        const AcGePoint3d onPaper = worldToPaper_ * point;
        return ScrivSupport.matrixTransformPoint(layoutToPage_, {onPaper.x, onPaper.y});
    };
    const folium::Point origin = onPage(corner);
    const folium::Point right = onPage(corner + along);
    const folium::Point top = onPage(corner + up);
    // Takes (0, 0) to the origin, (1, 0) to the right corner and (0, 1) to the top one. The fourth
    // corner follows from these, so under perspective the box is an approximation.
    const folium::Matrix box{right.x - origin.x, right.y - origin.y, top.x - origin.x,
                             top.y - origin.y,   origin.x,           origin.y};

    // The determinant is the area of the box. An infinite one would pass the comparison with the
    // smallest area, hence the test for a finite value.
    const double area = std::abs(box.a * box.d - box.b * box.c);
    // The windows take world points, so the middle is found before the projection to paper.
    const AcGePoint3d middle = corner + (along + up) / 2;
    const bool shows =
        std::isfinite(area) && area > kSmallestArea &&
        !ScrivSupport.matrixTransformRect(box, kUnitSquare).intersection(pageRect_).isEmpty() &&
        std::ranges::all_of(windows, [&](const TextWindow& window) { return window.shows(middle); });
    return shows ? std::optional(box) : std::nullopt;
}

// Each UTF-16 unit is a code of the font, high byte first, and one em wide.
void HiddenTextWriter::addCharacter(folium::Element* text, char32_t character, folium::Matrix box) const {
    std::u16string units;
    appendCodePoint(units, character);
    std::string codes;
    for (const char16_t unit : units)
        codes += {static_cast<char>(unit >> 8), static_cast<char>(unit)};
    // A character beyond U+FFFF has two units, each one em wide. Halving the width vector makes
    // both together fill the one box: U+1F600 becomes the codes D83D and DE00, each over half of
    // it.
    box.a /= static_cast<double>(units.size());
    box.b /= static_cast<double>(units.size());
    PageCraft.textAdd(text, codes, target_.font, graphicsState_,
                      {.renderMode = folium::TextRenderMode::Invisible}, box);
}

folium::Content* HiddenTextWriter::contentOf(AcDbObjectId layerId) {
    // Lines that follow each other on one layer share a container. The second test is for the
    // first call, where the id may equal the initial one although there is no container yet.
    if (std::exchange(layerId_, layerId) != layerId || !layerContent_)
        layerContent_ = AddLayerContainer(target_.content, layerId);
    return layerContent_;
}

} // namespace sheetwright

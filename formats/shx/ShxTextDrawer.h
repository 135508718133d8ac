// Draws text with a pair of shape fonts: finds the shape of each character, runs it, and carries the
// pen's position and the scale from one shape to the next.
#pragma once

#include "formats/shx/FontCacheEntry.h"
#include "formats/shx/GlyphDraw.h"
#include "formats/text/TextCodes.h"
#include "runtime/cad/geometry/AcGePoint3d.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sheetwright {

class GlyphDraw;

namespace shx {
class ShapeInterpreter;
}

class ShxTextDrawer {
public:
    /// Either font may be null. They must outlive the drawer.
    explicit ShxTextDrawer(const FontCacheEntry* normalFont = nullptr,
                           const FontCacheEntry* bigFont = nullptr);

    void setFonts(const FontCacheEntry* normalFont, const FontCacheEntry* bigFont);
    const FontCacheEntry* normalFont() const { return normalFont_; }
    const FontCacheEntry* bigFont() const { return bigFont_; }

    /// Shapes may leave the height changed, so it is set before every text.
    void setHeight(double height);
    double height() const { return height_; }

    AcGePoint3d position;
    double widthFactor = 1;
    double tracking = 1;         ///< a factor on the advance of each character of a row
    double spreadAfterLast = 0;  ///< how far tracking has moved the position on past the last character drawn
    std::uint32_t lineFlags = 0; ///< the `TextLine`s being drawn

    // Each look-up makes the font of the shape that it finds the current one, whose scale is drawn with.

    ShxShape findGlyphNormalFirst(std::uint16_t code);
    ShxShape findGlyphBigFirst(std::uint16_t code);

    /// The shape of the first character of a text, whatever the fonts are indexed by. The characters
    /// after it only help to guess a code page.
    ShxShape findCharacter(std::u16string_view text);

    /// What the start of a text, which is not empty, asks the drawer to do.
    struct Step {
        std::size_t length = 1; ///< of the text used up
        ShxShape shape;
        std::uint32_t toggledLine = 0;
        bool missing = false; ///< a character that neither font has
    };
    Step nextStep(std::u16string_view text, bool raw);

    /// Runs a shape of the current font from the current position.
    void drawShape(ShxShape shape, GlyphDraw& pen, bool vertical);

    /// The key of a shape about to be drawn from the current position, when nothing else that the drawer
    /// holds can change what it draws.
    std::optional<CharacterKey> keyOf(ShxShape shape, bool vertical) const;
    /// Whether the drawer gives keys at all.
    bool drawsShapesAlike(bool vertical) const {
        return (tracking == 1 || vertical) && positionStack_.empty();
    }

    /// What the steps through a text depend on besides the text: whether the last shape found was in the big
    /// font, which the next search may go by, and which setting of the fonts the searches remembered come
    /// from.
    struct SearchState {
        bool inBigFont = false;
        std::uint32_t fontsSet = 0;
    };
    SearchState searchState() const { return {usingBigFont_, fontsSet_}; }
    /// Leaves the drawer as steps through a text that ended in this state would have left it.
    void resumeAfter(const SearchState& state) { usingBigFont_ = state.inBigFont; }

    /// Whether a shape that was drawn with this key has left the drawer as it found it, but for the position.
    bool leftAsItWas(const CharacterKey& key) const {
        return height_ == key.height && positionStack_.empty();
    }

    /// Draws one of the `TextLine`s from `startX` to the current position.
    void drawLine(TextLine line, double startX, GlyphDraw& pen) const;

private:
    friend class shx::ShapeInterpreter;

    /// Where a character was found after a search through code pages; code 0 when it was not.
    struct GlyphPlace {
        std::uint16_t code = 0;
        bool inBigFont = false;
    };

    const FontCacheEntry* currentFont() const { return usingBigFont_ ? bigFont_ : normalFont_; }
    double scale() const { return usingBigFont_ ? bigScale_ : normalScale_; }

    ShxShape findIn(bool bigFont, std::uint16_t code);
    ShxShape findDraftingSign(char16_t sign);
    GlyphPlace searchCodePages(std::u16string_view text);
    GlyphPlace findGlyphThroughCodePages(char16_t character);

    const FontCacheEntry* normalFont_ = nullptr;
    const FontCacheEntry* bigFont_ = nullptr;
    bool usingBigFont_ = false;
    std::uint32_t fontsSet_ = 0; ///< how often the fonts were set, which forgets the searches
    double height_ = 1;
    double normalScale_ = 1;
    double bigScale_ = 1;
    std::vector<AcGePoint3d> positionStack_;
    std::unordered_map<char16_t, GlyphPlace> searchedCharacters_;
};

/// Draws a text from the drawer's position, with its height, width factor and lines, and leaves the
/// position at the text's end. In a raw text the percent codes are ordinary characters.
void DrawShxText(ShxTextDrawer& drawer, std::u16string_view text, GlyphDraw& pen, bool vertical, bool raw);

} // namespace sheetwright

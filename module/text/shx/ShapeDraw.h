// The pen through which the strokes of shape fonts reach the page, with the traits and the clip in force.
#pragma once

#include "formats/shx/GlyphDraw.h"
#include "formats/shx/ShxTextDrawer.h"
#include "module/capture/content/RecurringFigures.h"
#include "module/capture/paths/PointProduct.h"
#include "runtime/cad/geometry/AcDbExtents.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace sheetwright {

class ShapeDraw final : public GlyphDraw {
public:
    explicit ShapeDraw(const AcGeMatrix3d& glyphToWorld);

    /// The pen stays where it is in the world.
    void setTransform(const AcGeMatrix3d& glyphToWorld) override;

    /// Connected strokes are drawn as one polyline, when the pen is lifted from them.
    void moveTo(const AcGePoint3d& point) override;
    void lineTo(const AcGePoint3d& point) override;
    void arc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius,
             const AcGeVector3d& startVector, double sweep) override;
    /// A character is drawn once for each key and the way it lies on the page, and placed again after.
    bool redrawCharacter(const CharacterKey& key, AcGePoint3d& position) override;
    void endCharacter(const AcGePoint3d& origin, const AcGePoint3d& end,
                      const CharacterKey* repeatable) override;

    /// Everything the pen touched, lifted or not, in glyph space.
    const AcDbExtents& extents() const { return extents_; }

    /// Draws a word of the pen's text as DrawShxText would. A word each of whose characters was placed as a
    /// remembered figure the last time that it was met, in the same state, is placed from those figures at
    /// once, and so is a word all of whose letters were, each by itself or in a word: neither needs a search
    /// for a character. The figures of such words wait to be placed together, until a word is drawn
    /// otherwise or `placeWords` is called, which must be before anything else is drawn.
    void drawWord(ShxTextDrawer& drawer, std::u16string_view word, bool vertical, bool raw);
    void placeWords();

private:
    void drawStroke();
    void touch(const AcGePoint3d& point);
    /// Widens the box by what figures placed one after the other from `start` cover, as their strokes would
    /// have touched it, and gives where the last of them leaves the pen.
    static AcGePoint3d touchInkOf(std::span<const RecurringFigure* const> figures, const AcGePoint3d& start,
                                  AcDbExtents& extents);
    /// The pen's position in the world, as the start of a stroke.
    void knowStrokeStart() {
        if (!strokeStartKnown_) {
            stroke_[0] = transform() * penAt_;
            strokeStartKnown_ = true;
        }
    }
    /// Where the baseline of the characters runs on the page, found once for all of them.
    const AcGeVector2d& baselineOnPage() {
        if (!baselineOnPage_)
            findBaselineOnPage();
        return *baselineOnPage_;
    }
    void findBaselineOnPage();
    /// The linear part of the way that characters lie on the page; nothing where they are never placed again.
    const std::optional<std::array<double, 4>>& toPage() {
        // Every character of a text lies on the page in the same way.
        if (!toPage_)
            findToPage();
        return *toPage_;
    }
    void findToPage();
    /// The product of the transform with the points that figures are placed at.
    const PointProduct& toWorld() {
        if (!toWorld_)
            toWorld_.emplace(transform());
        return *toWorld_;
    }
    /// Whether the character about to be drawn may be placed as a figure.
    bool mayPlaceFigure() const;
    /// What the words that the drawer draws now follow from; nothing where they are drawn otherwise each
    /// time.
    std::optional<WordSetting> wordSettingOf(const ShxTextDrawer& drawer, bool vertical, bool raw);
    /// The figures of a word all of whose characters are letters remembered; false where one is not.
    bool spell(std::u16string_view word, WordSetting setting, const ShxTextDrawer& drawer, bool raw,
               std::vector<const RecurringFigure*>& figures, bool& endsInBigFont) const;
    /// Places the word from the figures of its own or of its letters; false, having drawn nothing, where
    /// neither are remembered.
    bool redrawKnownWord(ShxTextDrawer& drawer, std::u16string_view word, bool raw);
    /// Sets the word's setting to the one the next word starts from.
    bool redrawWord(std::span<const RecurringFigure* const> figures, bool endsInBigFont,
                    ShxTextDrawer& drawer);
    /// Draws the word character by character, and remembers the figures that it placed, if that was all it
    /// drew: as the word's where it is met again, and as letters.
    void drawAndRemember(ShxTextDrawer& drawer, std::u16string_view word, bool vertical, bool raw,
                         const WordSetting& setting);
    /// That something of the word being drawn was drawn other than as a remembered figure.
    void noteDrawn() { wordIsWhole_ = false; }

    /// Of the character being drawn, while it may be remembered.
    struct Recording {
        FigureKey key;
        AcDbExtents ink;
    };

    std::optional<bool> uniformScale_; ///< known once it was asked for
    AcDbExtents extents_;
    // Each point is written before it is read, so that a pen, made for every text, need not clear them first.
    union {
        std::array<AcGePoint3d, 64> stroke_; ///< in the world; its last point is the pen's position
    };
    std::size_t strokeSize_ = 1;
    AcGePoint3d penAt_; ///< in glyph space
    /// Whether the stroke's first point is where the pen is; most moves of the pen start no stroke.
    bool strokeStartKnown_ = true;
    std::optional<Recording> recording_;
    std::optional<std::optional<std::array<double, 4>>> toPage_; ///< known once it was asked for
    std::optional<AcGeVector2d> baselineOnPage_;                 ///< likewise
    std::optional<PointProduct> toWorld_;                        ///< likewise

    /// Of the word being drawn, while it may be remembered: each figure that it placed, with whether the
    /// search for its character ended in the big font.
    struct PlacedLetter {
        const RecurringFigure* figure;
        bool endsInBigFont;
    };
    std::vector<PlacedLetter>* placedLetters_ = nullptr;
    bool wordIsWhole_ = true;

    /// What the next word follows from, kept while only remembered words are placed, which change nothing of
    /// it but where the search starts.
    std::optional<WordSetting> wordSetting_;
    bool wordSettingKnown_ = false;
};

} // namespace sheetwright

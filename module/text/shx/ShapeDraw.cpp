#include "module/text/shx/ShapeDraw.h"

#include "formats/text/TextCodes.h"
#include "module/capture/draw/PdfGiWorldDraw.h"
#include "module/platform/holders/AcSmartPtr.h"
#include "runtime/cad/entities/curves/AcDbArc.h"
#include "runtime/system/ScopeExit.h"

#include <cstring>

namespace sheetwright {

namespace {

// What a word's setting tells besides its fonts, size and place.
constexpr std::uint32_t kRawWord = 1;
constexpr std::uint32_t kVerticalWord = 2;
constexpr std::uint32_t kWordStartsInBigFont = 4;

/// The flags of the word that follows one whose search ended as told.
std::uint32_t startingIn(std::uint32_t flags, bool inBigFont) {
    return (flags & ~kWordStartsInBigFont) | std::uint32_t{inBigFont} * kWordStartsInBigFont;
}

/// The host knows what becomes of an arc that is slanted or stretched.
void drawDistortedArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius,
                      const AcGeVector3d& startVector, double sweep, const AcGeMatrix3d& glyphToWorld) {
    const double startAngle = normal.perpVector().angleTo(startVector, normal);
    const AcDbArc arc(center, normal, radius, startAngle, startAngle + sweep);
    if (const AcSmartPtr<AcDbEntity> copy = TransformedEntityCopy(arc, glyphToWorld))
        copy->worldDraw(*CurrentPdfGiWorldDraw);
}

} // namespace

ShapeDraw::ShapeDraw(const AcGeMatrix3d& glyphToWorld) {
    setTransform(glyphToWorld);
    stroke_[0] = glyphToWorld.origin();
}

void ShapeDraw::setTransform(const AcGeMatrix3d& glyphToWorld) {
    // The text's own transform is put back after each word, and what follows from it stays as it was. The
    // bits are compared, as a zero of the other sign may be written otherwise.
    if (std::memcmp(&glyphToWorld, &transform(), sizeof(AcGeMatrix3d)) == 0)
        return;
    knowStrokeStart();
    GlyphDraw::setTransform(glyphToWorld);
    toPage_.reset();
    baselineOnPage_.reset();
    toWorld_.reset();
    uniformScale_.reset();
}

void ShapeDraw::moveTo(const AcGePoint3d& point) {
    drawStroke();
    strokeStartKnown_ = false;
    touch(point);
}

void ShapeDraw::lineTo(const AcGePoint3d& point) {
    noteDrawn();
    // With a thickness every corner gets an upright, which a polyline has at its ends only.
    if (strokeSize_ == stroke_.size() || CurrentPdfGiSubEntityTraits->thickness() != 0)
        drawStroke();
    knowStrokeStart();
    stroke_[strokeSize_++] = transform() * point;
    touch(point);
}

void ShapeDraw::arc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius,
                    const AcGeVector3d& startVector, double sweep) {
    noteDrawn();
    drawStroke();
    const AcGeMatrix3d& toWorld = transform();
    // Most texts place their letters again, and draw no arc to ask this for.
    if (!uniformScale_)
        uniformScale_ = toWorld.isUniScaledOrtho();
    if (*uniformScale_) {
        CurrentPdfGiWorldGeometry->circularArc(toWorld * center, radius * toWorld.xAxis().length(),
                                               toWorld * normal, toWorld * startVector, sweep,
                                               kAcGiArcSimple);
    } else {
        // The copy of the arc is drawn as an entity of its own, with what that may change.
        recording_.reset();
        drawDistortedArc(center, normal, radius, startVector, sweep, toWorld);
    }

    const AcGePoint3d end = center + startVector.rotatedBy(sweep, normal);
    strokeStartKnown_ = false;
    for (const AcGePoint3d& point :
         {center, center + startVector, center + startVector.rotatedBy(sweep / 2, normal), end})
        touch(point);
    penAt_ = end;
}

// Each figure's low corner stays below its high one when moved, so each corner can widen only its own sides
// of the box. Neither is minus zero, which the ink kept as a difference added to zero never holds, so the box
// is to the bit what adding both corners as points would make it. The figures of every word pass here, so x
// and y go two at a time.
AcGePoint3d ShapeDraw::touchInkOf(std::span<const RecurringFigure* const> figures, const AcGePoint3d& start,
                                  AcDbExtents& extents) {
    using Pair = double __attribute__((vector_size(2 * sizeof(double))));
    const auto pairOf = [](const auto& point) { return Pair{point.x, point.y}; };
    Pair at = pairOf(start);
    double atZ = start.z;
    Pair low = pairOf(extents.minPoint());
    Pair high = pairOf(extents.maxPoint());
    double lowZ = extents.minPoint().z;
    double highZ = extents.maxPoint().z;
    for (const RecurringFigure* figure : figures) {
        const AcDbExtents& ink = figure->ink;
        if (ink.isValid()) {
            const Pair inkLow = at + pairOf(ink.minPoint());
            const Pair inkHigh = at + pairOf(ink.maxPoint());
            low = inkLow < low ? inkLow : low;
            high = inkHigh > high ? inkHigh : high;
            const double inkLowZ = atZ + ink.minPoint().z;
            const double inkHighZ = atZ + ink.maxPoint().z;
            lowZ = inkLowZ < lowZ ? inkLowZ : lowZ;
            highZ = inkHighZ > highZ ? inkHighZ : highZ;
        }
        at += pairOf(figure->advance);
        atZ += figure->advance.z;
    }
    extents.set({low[0], low[1], lowZ}, {high[0], high[1], highZ});
    return {at[0], at[1], atZ};
}

void ShapeDraw::touch(const AcGePoint3d& point) {
    extents_.addPoint(point);
    if (recording_)
        recording_->ink.addPoint(point);
    penAt_ = point;
}

bool ShapeDraw::mayPlaceFigure() const {
    const PdfGiSubEntityTraits& traits = *CurrentPdfGiSubEntityTraits;
    // Only a character that begins a figure of its own, drawn in plain strokes, is the same each time.
    return strokeSize_ == 1 && CurrentPdfGiWorldGeometry->content.pendingPath.empty() &&
           traits.thickness() == 0 && traits.linePattern().count == 0;
}

void ShapeDraw::findToPage() {
    toPage_ = CurrentPdfGiWorldGeometry->content.figureToPage(transform());
}

bool ShapeDraw::redrawCharacter(const CharacterKey& key, AcGePoint3d& position) {
    recording_.reset();
    ContentWriter& content = CurrentPdfGiWorldGeometry->content;
    if (!mayPlaceFigure())
        return false;
    const std::optional<std::array<double, 4>>& toPage = this->toPage();
    if (!toPage)
        return false;

    const FigureKey figureKey{.source = {key.shape, key.normalFont, key.bigFont},
                              .size = key.height,
                              .toPage = *toPage,
                              .flags = std::uint32_t{key.inBigFont} | std::uint32_t{key.vertical} << 1};
    const RecurringFigure* figure = content.figures.find(figureKey);
    if (!figure) {
        recording_ = Recording{figureKey, {}};
        return false;
    }
    const AcGePoint3d origin = position;
    if (!content.placeRecurringFigures({&figure, 1}, origin, toWorld(), baselineOnPage()))
        return false;

    position = origin + figure->advance;
    penAt_ = position;
    strokeStartKnown_ = false;
    touchInkOf({&figure, 1}, origin, extents_);
    if (placedLetters_)
        placedLetters_->push_back({figure, key.inBigFont});
    return true;
}

std::optional<WordSetting> ShapeDraw::wordSettingOf(const ShxTextDrawer& drawer, bool vertical, bool raw) {
    // A stretch, a line under or over the word, or tracking would each be drawn with the characters.
    if (drawer.widthFactor != 1 || drawer.lineFlags != 0 || !drawer.drawsShapesAlike(vertical) || !toPage())
        return std::nullopt;
    const ShxTextDrawer::SearchState search = drawer.searchState();
    return WordSetting{.fonts = {drawer.normalFont(), drawer.bigFont()},
                       .fontsSet = search.fontsSet,
                       .flags = std::uint32_t{raw} * kRawWord | std::uint32_t{vertical} * kVerticalWord |
                                std::uint32_t{search.inBigFont} * kWordStartsInBigFont,
                       .size = drawer.height(),
                       .toPage = **toPage_};
}

void ShapeDraw::drawWord(ShxTextDrawer& drawer, std::u16string_view word, bool vertical, bool raw) {
    if (!wordSettingKnown_) {
        wordSetting_ = wordSettingOf(drawer, vertical, raw);
        wordSettingKnown_ = true;
    }
    if (redrawKnownWord(drawer, word, raw))
        return;
    // Drawing the word may change all that its setting follows from, and it draws after the words before it.
    wordSettingKnown_ = false;
    placeWords();
    if (!wordSetting_)
        return DrawShxText(drawer, word, *this, vertical, raw);
    drawAndRemember(drawer, word, vertical, raw, *wordSetting_);
}

bool ShapeDraw::redrawKnownWord(ShxTextDrawer& drawer, std::u16string_view word, bool raw) {
    if (!wordSetting_)
        return false;
    const WordSetting& setting = *wordSetting_;
    RecurringFigures& figures = CurrentPdfGiWorldGeometry->content.figures;
    if (const RecurringWord* known = figures.findWord(word, setting))
        return redrawWord(known->figures, known->endsInBigFont, drawer);
    if (word.size() == 1) // a word of one character is its own letter, which was looked for
        return false;
    // Kept from word to word, for its room.
    thread_local std::vector<const RecurringFigure*> spelled;
    bool endsInBigFont = false;
    if (!spell(word, setting, drawer, raw, spelled, endsInBigFont))
        return false;
    // The setting changes with the word's placing, and the word is remembered by the one that it began with.
    const WordSetting begunWith = setting;
    if (!redrawWord(spelled, endsInBigFont, drawer))
        return false;
    if (figures.isMetAgain(word, begunWith))
        figures.rememberWord(word, begunWith, {spelled, endsInBigFont});
    return true;
}

void ShapeDraw::placeWords() {
    CurrentPdfGiWorldGeometry->content.placeHeldFigures();
}

bool ShapeDraw::spell(std::u16string_view word, WordSetting setting, const ShxTextDrawer& drawer, bool raw,
                      std::vector<const RecurringFigure*>& figures, bool& endsInBigFont) const {
    const RecurringFigures& remembered = CurrentPdfGiWorldGeometry->content.figures;
    figures.clear();
    for (std::size_t at = 0; at < word.size(); ++at) {
        // A character that begins a code, such as that of a sign, is no letter of its own there.
        if (nextTextUnit(word.substr(at), raw, drawer.bigFont()).length != 1)
            return false;
        const RecurringWord* letter = remembered.findWord(word.substr(at, 1), setting);
        if (!letter)
            return false;
        for (const RecurringFigure* figure : letter->figures)
            figures.push_back(figure);
        endsInBigFont = letter->endsInBigFont;
        setting.flags = startingIn(setting.flags, endsInBigFont);
    }
    return true;
}

void ShapeDraw::drawAndRemember(ShxTextDrawer& drawer, std::u16string_view word, bool vertical, bool raw,
                                const WordSetting& setting) {
    RecurringFigures& figures = CurrentPdfGiWorldGeometry->content.figures;
    const bool metAgain = figures.isMetAgain(word, setting);
    // Kept from word to word, for its room.
    thread_local std::vector<PlacedLetter> placed;
    placed.clear();
    placedLetters_ = &placed;
    wordIsWhole_ = true;
    {
        const ScopeExit stopRecording([&] { placedLetters_ = nullptr; });
        DrawShxText(drawer, word, *this, vertical, raw);
    }
    if (!wordIsWhole_)
        return;

    if (metAgain) {
        RecurringWord whole{.endsInBigFont = drawer.searchState().inBigFont};
        whole.figures.reserve(placed.size());
        for (const PlacedLetter& letter : placed)
            whole.figures.push_back(letter.figure);
        figures.rememberWord(word, setting, std::move(whole));
    }
    // Each character stood for itself where the word placed as many figures as it has characters.
    if (placed.size() != word.size())
        return;
    WordSetting letterSetting = setting;
    for (std::size_t at = 0; at < word.size(); ++at) {
        const std::u16string_view character = word.substr(at, 1);
        if (!figures.findWord(character, letterSetting))
            figures.rememberWord(character, letterSetting, {{placed[at].figure}, placed[at].endsInBigFont});
        letterSetting.flags = startingIn(letterSetting.flags, placed[at].endsInBigFont);
    }
}

// Does what the steps of DrawShxText through the word did the last time, when every character was placed
// again: the pen is lifted at the word's start and end, and each figure moves the position on.
bool ShapeDraw::redrawWord(std::span<const RecurringFigure* const> figures, bool endsInBigFont,
                           ShxTextDrawer& drawer) {
    moveTo(drawer.position);
    drawer.spreadAfterLast = 0;
    if (!mayPlaceFigure() || !CurrentPdfGiWorldGeometry->content.holdRecurringFigures(
                                 figures, drawer.position, toWorld(), baselineOnPage()))
        return false;

    recording_.reset();
    drawer.position = touchInkOf(figures, drawer.position, extents_);
    drawer.resumeAfter({.inBigFont = endsInBigFont});
    wordSetting_->flags = startingIn(wordSetting_->flags, endsInBigFont);
    moveTo(drawer.position);
    return true;
}

void ShapeDraw::endCharacter(const AcGePoint3d& origin, const AcGePoint3d& end,
                             const CharacterKey* repeatable) {
    noteDrawn();
    const std::optional<Recording> recording = std::exchange(recording_, std::nullopt);
    // A stroke that runs on into the next character must stay whole.
    if (strokeSize_ != 1)
        return;
    const std::optional<folium::Ref<folium::Figure>> figure =
        CurrentPdfGiWorldGeometry->content.flushRecurringFigure(transform() * origin, baselineOnPage());
    if (!figure || !repeatable || !recording || penAt_.asVector() != end.asVector())
        return;

    AcDbExtents ink;
    if (recording->ink.isValid())
        ink.set(AcGePoint3d::kOrigin + (recording->ink.minPoint() - origin),
                AcGePoint3d::kOrigin + (recording->ink.maxPoint() - origin));
    CurrentPdfGiWorldGeometry->content.figures.remember(recording->key, {*figure, end - origin, ink});
}

void ShapeDraw::findBaselineOnPage() {
    baselineOnPage_ = CurrentPdfGiWorldGeometry->content.baselineOnPage(transform().xAxis());
}

void ShapeDraw::drawStroke() {
    if (strokeSize_ == 1)
        return;
    CurrentPdfGiWorldGeometry->polyline({stroke_.data(), strokeSize_},
                                        &CurrentPdfGiSubEntityTraits->normal());
    stroke_[0] = stroke_[strokeSize_ - 1];
    strokeSize_ = 1;
}

} // namespace sheetwright

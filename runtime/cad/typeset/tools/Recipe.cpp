/*
 * Builds the glyphs of the stroke font by carrying out a recipe line by line. An instruction takes
 * glyphs from Hershey data, draws one from points, arcs and earlier glyphs, or derives new ones
 * from those already in the table. Order therefore matters: a glyph must exist before a line uses
 * it, and a later definition replaces an earlier one.
 */
#include "runtime/cad/geometry/Angles.h"
#include "runtime/cad/typeset/tools/StrokeGlyphs.h"
#include "runtime/system/Text.h"
#include "runtime/system/files/Files.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace sheetwright::strokefont {

namespace {

using Words = std::istringstream;

// Gives an empty word at the end of the line, which callers use to notice optional operands.
std::string nextWord(Words& words) {
    std::string word;
    words >> word;
    return word;
}

// Replaces codes of exactly four hexadecimal digits, which may stand next to other characters:
// "AU+0042" becomes "AB".
std::u16string charactersOf(const std::string& word) {
    constexpr std::size_t kNumberedLength = 6;
    std::u16string characters = fromUtf8(word);
    for (std::size_t at = characters.find(u"U+"); at != characters.npos; at = characters.find(u"U+")) {
        const int code = std::stoi(toUtf8(characters.substr(at + 2, 4)), nullptr, 16);
        characters.replace(at, kNumberedLength, 1, static_cast<char16_t>(code));
    }
    return characters;
}

// A single number serves for both coordinates, since npos + 1 wraps round to 0: "4.5" gives (4.5,
// 4.5), handy for a circle's radii or an even scale.
AcGePoint2d pointOf(const std::string& word, AcGePoint2d absent = {}) {
    return word.empty() ? absent : AcGePoint2d(std::stod(word), std::stod(word.substr(word.find(',') + 1)));
}

/// After a number and a count, a line of the Hershey data is pairs of letters, each a coordinate that
/// counts from "R": the cell's two edges, then the points, with y downwards. " R" lifts the pen.
StrokeGlyph parseHersheyGlyph(std::string_view line) {
    constexpr int kBaseline = 9;
    const auto coordinate = [&](std::size_t index) { return double(line.at(index) - 'R'); };
    // The number and count fill the first eight characters. Edges "JZ" are -8 and 8, an advance of
    // 16; a point "NF" then lies at x = -4 + 8 = 4 and y = 9 + 12 = 21. A line too short for its
    // edges throws.
    const double left = coordinate(8);
    StrokeGlyph glyph{.advance = coordinate(9) - left, .strokes{{}}};
    for (std::size_t index = 10; index + 1 < line.size(); index += 2) {
        if (line[index] == ' ')
            glyph.strokes.emplace_back();
        else
            glyph.strokes.back().emplace_back(coordinate(index) - left, kBaseline - coordinate(index + 1));
    }
    // Later steps take the first or the highest point of a stroke, so none may be empty.
    std::erase(glyph.strokes, Stroke());
    return glyph;
}

// Reads the centre, the radii and two angles in degrees, the second greater than the first.
// Rounding the chords up keeps them within the limit: 100 degrees at radius 3 become four chords
// of 25, and 90 degrees at radius 6 five of 18.
Stroke readArc(Words& words) {
    const AcGePoint2d center = pointOf(nextWord(words));
    const AcGePoint2d radii = pointOf(nextWord(words));
    const double from = std::stod(nextWord(words));
    const double sweep = std::stod(nextWord(words)) - from;
    const double degreesPerChord = std::max(radii.x, radii.y) > 4.5 ? 18 : 30;
    const int chords = static_cast<int>(std::ceil(sweep / degreesPerChord));

    Stroke stroke;
    for (int index = 0; index <= chords; ++index) {
        const double angle = toRadians(from + sweep * index / chords);
        stroke.emplace_back(center.x + radii.x * std::cos(angle), center.y + radii.y * std::sin(angle));
    }
    return stroke;
}

// Scales about the origin before shifting. The strokes are taken by value, so the source glyph
// stays as it was.
void addStrokes(std::vector<Stroke>& to, std::vector<Stroke> strokes, AcGePoint2d shift,
                AcGePoint2d scale = {1, 1}) {
    for (Stroke& stroke : strokes) {
        for (AcGePoint2d& point : stroke)
            point = {point.x * scale.x + shift.x, point.y * scale.y + shift.y};
        to.push_back(std::move(stroke));
    }
}

// Never below the baseline, and 0 for a glyph without strokes.
double topOf(const StrokeGlyph& glyph) {
    double top = 0;
    for (const Stroke& stroke : glyph.strokes)
        top = std::max(top, std::ranges::max(stroke, {}, &AcGePoint2d::y).y);
    return top;
}

// Narrows the letter but not the space of 4 on either side. An advance of 18 becomes 10 * 0.8 + 8
// = 16, and the shift of 0.8 keeps a left edge at x = 4 in its place.
StrokeGlyph shrunk(const StrokeGlyph& capital) {
    constexpr double kWidthScale = 0.8;
    constexpr double kBearing = 4;
    StrokeGlyph small{.advance = std::round((capital.advance - 2 * kBearing) * kWidthScale + 2 * kBearing)};
    addStrokes(small.strokes, capital.strokes, {kBearing * (1 - kWidthScale), 0},
               {kWidthScale, double(kSmallLetterHeight) / kCapitalHeight});
    return small;
}

// Undoes a slant about half the height of a small letter, so points at that height do not move and
// the advance can stay.
StrokeGlyph upright(StrokeGlyph glyph) {
    constexpr double kSlant = 0.24;
    for (Stroke& stroke : glyph.strokes) {
        for (AcGePoint2d& point : stroke)
            point.x -= kSlant * (point.y - kSmallLetterHeight / 2.0);
    }
    return glyph;
}

class Recipe {
public:
    explicit Recipe(std::string hersheyFolder) : hersheyFolder_(std::move(hersheyFolder)) {}

    StrokeGlyphs glyphs;

    void follow(const std::string& line) {
        Words words(line);
        const std::string verb = nextWord(words);
        if (verb == "hershey")
            takeHersheyGlyphs(words);
        else if (verb == "glyph")
            drawGlyph(words);
        else if (verb == "same")
            derive(words, [](const StrokeGlyph& glyph) { return glyph; });
        else if (verb == "upright")
            derive(words, upright);
        else if (verb == "small")
            derive(words, shrunk);
        else if (verb == "above" || verb == "below")
            addMarks(words, verb == "above");
        else if (!verb.empty() && verb.front() != '#')
            throw std::runtime_error("unknown instruction");
    }

private:
    void takeHersheyGlyphs(Words& words) {
        Words file(readFile(hersheyFolder_ + "/" + nextWord(words) + ".jhf"));
        std::string line;
        // Skips lines to reach the one that holds the first character.
        for (int skipped = std::stoi(nextWord(words)); skipped > 0; --skipped)
            std::getline(file, line);
        const char16_t first = charactersOf(nextWord(words)).at(0);
        const char16_t last = charactersOf(nextWord(words)).at(0);
        // Ends early if the file runs out of lines, leaving the remaining characters undefined.
        for (char16_t character = first; character <= last && std::getline(file, line); ++character)
            glyphs[character] = parseHersheyGlyph(line);
    }

    void drawGlyph(Words& words) {
        const char16_t character = charactersOf(nextWord(words)).at(0);
        const double advance = std::stod(nextWord(words));
        glyphs[character] = {advance, readStrokes(words)};
    }

    // Items are parted by semicolons: an arc, the strokes of a finished glyph, or a plain list of
    // points joined into one stroke.
    std::vector<Stroke> readStrokes(Words& list) const {
        std::vector<Stroke> strokes;
        for (std::string item; std::getline(list, item, ';');) {
            Words words(item);
            std::string word = nextWord(words);
            if (word == "arc") {
                strokes.push_back(readArc(words));
            } else if (word == "use") {
                const StrokeGlyph& used = glyphs.at(charactersOf(nextWord(words)).at(0));
                // Read in a statement of its own because the order in which arguments are
                // evaluated is not fixed, and the shift comes before the scale.
                const AcGePoint2d shift = pointOf(nextWord(words));
                addStrokes(strokes, used.strokes, shift, pointOf(nextWord(words), {1, 1}));
            } else {
                for (strokes.emplace_back(); !word.empty(); word = nextWord(words))
                    strokes.back().push_back(pointOf(word));
            }
        }
        return strokes;
    }

    // A word names a source and a target, so "Aa" makes the second character from the first. A
    // missing source or target throws.
    template <class Make>
    void derive(Words& pairs, Make make) {
        for (std::string word; pairs >> word;) {
            const std::u16string pair = charactersOf(word);
            glyphs[pair.at(1)] = make(glyphs.at(pair.at(0)));
        }
    }

    // The strokes before the colon are the mark, drawn around x = 0; the pairs after it are left
    // for derive. On a glyph with an advance of 18 and a top of 14, a mark above is shifted by (9,
    // 16.5), while one below keeps its height relative to the baseline.
    void addMarks(Words& words, bool above) {
        std::string notation;
        std::getline(words, notation, ':');
        Words markWords(notation);
        const std::vector<Stroke> mark = readStrokes(markWords);
        derive(words, [&](StrokeGlyph glyph) {
            constexpr double kClearance = 2.5;
            addStrokes(glyph.strokes, mark, {glyph.advance / 2, above ? topOf(glyph) + kClearance : 0});
            return glyph;
        });
    }

    std::string hersheyFolder_;
};

} // namespace

StrokeGlyphs followRecipe(const std::string& recipePath, const std::string& hersheyFolder) {
    Recipe recipe(hersheyFolder);
    Words lines(readFile(recipePath));
    for (std::string line; std::getline(lines, line);) {
        try {
            recipe.follow(line);
        } catch (const std::exception& error) {
            // Adds the path and the failing line, as errors from the parsing functions do not tell
            // where they arose.
            throw std::runtime_error(recipePath + ": \"" + line + "\": " + error.what());
        }
    }
    // A member is not moved implicitly on return, so this avoids copying the table.
    return std::move(recipe.glyphs);
}

} // namespace sheetwright::strokefont

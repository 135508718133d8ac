// One scalable typeface in one style, read through FreeType. Whoever measures, draws or embeds text
// asks the same object, so they cannot disagree. All lengths are in ems. Not for several threads.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct FT_FaceRec_;

namespace sheetwright {

using GlyphId = std::uint16_t;
constexpr GlyphId kNotdefGlyph = 0;

struct GlyphBox {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;

    bool isEmpty() const { return xMin >= xMax || yMin >= yMax; }
};

struct FaceMetrics {
    /// The height of the letter A. Text of height h is set at the size h / capHeight.
    double capHeight = 0;
    double ascent = 0;
    double descent = 0;     ///< Negative below the baseline.
    double italicAngle = 0; ///< In degrees, negative for a slant to the right.
    GlyphBox box;           ///< Around all glyphs.
    bool fixedPitch = false;
};

/// A step of a glyph's outline. Contours are closed and filled by the non-zero rule.
struct OutlineStep {
    enum class Kind { MoveTo, LineTo, CurveTo };
    struct Point {
        double x = 0, y = 0;
    };

    Kind kind = Kind::MoveTo;
    Point end;
    Point control1, control2; ///< Of a cubic curve.
};

enum class OutlineFormat { TrueType, NameKeyedCff, CidKeyedCff };

/// What a text style calls a face.
struct FaceName {
    std::u16string family;
    bool bold = false;
    bool italic = false;
};

class Face {
public:
    struct CloseFace {
        void operator()(FT_FaceRec_* face) const;
    };
    using FaceHandle = std::unique_ptr<FT_FaceRec_, CloseFace>;

    /// Null when the file holds no face that a PDF can embed under its glyph ids.
    static std::unique_ptr<Face> open(const std::string& path, int index, FaceName name);
    Face(FaceHandle face, std::string path, int index, FaceName name, OutlineFormat format);

    const FaceName& name() const { return name_; }
    const std::string& postScriptName() const { return postScriptName_; }
    const std::string& path() const { return path_; }
    int indexInFile() const { return index_; }
    OutlineFormat format() const { return format_; }
    const FaceMetrics& metrics() const { return metrics_; }
    std::size_t glyphCount() const { return glyphs_.size(); }

    /// The Windows code pages that the face says it covers.
    std::vector<std::uint32_t> codePages() const;

    /// kNotdefGlyph when the face lacks the character.
    GlyphId glyphOf(char32_t character) const;
    bool hasCharacter(char32_t character) const { return glyphOf(character) != kNotdefGlyph; }

    /// The character that a glyph from glyphOf stands for, or 0. Of several that share the glyph it
    /// is the ASCII one, else the one that was asked for last.
    char32_t characterOf(GlyphId glyph) const;

    double advanceOf(GlyphId glyph) const;
    GlyphBox boxOf(GlyphId glyph) const;
    std::vector<OutlineStep> outlineOf(GlyphId glyph) const;

private:
    struct Glyph {
        char32_t character = 0;
        float advance = -1; ///< In font units; negative until it is read.
    };

    GlyphId lookUp(char32_t character) const;
    bool load(GlyphId glyph) const;
    FaceMetrics readMetrics() const;

    FaceHandle face_;
    std::string path_;
    int index_;
    FaceName name_;
    std::string postScriptName_;
    OutlineFormat format_;
    double unit_;
    mutable std::vector<Glyph> glyphs_;
    mutable std::vector<std::int32_t> glyphOfCharacter_; ///< The alphabets; negative until looked up.
    FaceMetrics metrics_;
};

} // namespace sheetwright

/*
 * Opens one face of a font file through FreeType and answers for its glyph ids, widths, boxes and
 * outlines, turning font units into ems by a factor of 1 / units_per_EM. Opening first refuses
 * formats that cannot be embedded; the constructor then reads the metrics and looks up the ASCII
 * characters. Glyph ids and widths are remembered in mutable tables, and boxes and outlines pass
 * through the face's one glyph slot, so const methods change shared state too.
 */
#include "runtime/engines/faces/Face.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftcid.h>
#include <freetype/ftfntfmt.h>
#include <freetype/ftoutln.h>
#include <freetype/tttables.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>
#include <utility>

namespace sheetwright {
namespace {

constexpr char32_t kAsciiEnd = 0x7F;
// Characters below this have a slot in glyphOfCharacter_, 1328 in all, which takes in Latin, Greek
// and Cyrillic; later ones are looked up in the face each time.
constexpr char32_t kAlphabetsEnd = 0x530;
constexpr char32_t kSymbolBase = 0xF000;
constexpr double kUsualCapHeight = 0.72;

/// Never ended: faces live as long as the process.
FT_Library freeType() {
    // Started once, at the first use. A failed start is kept as null and not tried again.
    static const FT_Library library = [] {
        FT_Library started = nullptr;
        return FT_Init_FreeType(&started) == 0 ? started : nullptr;
    }();
    return library;
}

std::optional<OutlineFormat> formatOf(FT_Face face) {
    // Later code relies on two of these checks: the constructor divides by units_per_EM, and glyph
    // 0 must exist because lookUp falls back to it.
    if (!FT_IS_SFNT(face) || !FT_IS_SCALABLE(face) || face->units_per_EM == 0 || face->num_glyphs < 1)
        return std::nullopt;
    if (std::string_view(FT_Get_Font_Format(face)) == "TrueType")
        return OutlineFormat::TrueType;

    FT_Bool cidKeyed = false;
    FT_Get_CID_Is_Internally_CID_Keyed(face, &cidKeyed);
    if (!cidKeyed)
        return OutlineFormat::NameKeyedCff;

    // A viewer takes the codes of such a font for CIDs, so these must be its glyph ids.
    const auto lastGlyph = static_cast<FT_UInt>(face->num_glyphs - 1);
    // In a font whose CIDs rise from 0, a last CID equal to the last glyph id leaves no gap before
    // it. A subset of 100 glyphs that ends at CID 20000 is refused, as 20000 is not 99.
    FT_UInt lastCid = 0;
    FT_Get_CID_From_Glyph_Index(face, lastGlyph, &lastCid);
    return lastCid == lastGlyph ? std::optional(OutlineFormat::CidKeyedCff) : std::nullopt;
}

std::string postScriptNameOf(FT_Face face) {
    const char* given = FT_Get_Postscript_Name(face);
    std::string name = given ? given : face->family_name ? face->family_name : "Unnamed";
    // Drops spaces, control characters and bytes beyond ASCII, so "Noto Sans" becomes "NotoSans".
    // The parameter is unsigned because isgraph is undefined for negative values.
    std::erase_if(name, [](unsigned char c) { return !std::isgraph(c); });
    return name;
}

/// Receives an outline from FreeType and keeps it as lines and cubic curves.
struct OutlineCollector {
    using Point = OutlineStep::Point;
    using Kind = OutlineStep::Kind;

    double unit;
    std::vector<OutlineStep> steps;

    Point scaled(const FT_Vector* v) const {
        return {static_cast<double>(v->x) * unit, static_cast<double>(v->y) * unit};
    }
    static OutlineCollector& of(void* self) { return *static_cast<OutlineCollector*>(self); }

    template <Kind kind>
    static int straight(const FT_Vector* to, void* self) {
        of(self).steps.push_back({kind, of(self).scaled(to)});
        // Zero tells FreeType to go on with the outline; another value would stop it.
        return 0;
    }
    // Raises a quadratic curve to the same curve as a cubic: each new control point lies two
    // thirds of the way from an end to the old one. From (0,0) by (3,3) to (6,0), they are (2,2)
    // and (4,2). The start is the end of the previous step, which exists because a contour begins
    // with a MoveTo.
    static int quadratic(const FT_Vector* control, const FT_Vector* to, void* self) {
        const Point c = of(self).scaled(control);
        const Point end = of(self).scaled(to);
        const auto towardsControl = [c](Point p) { return Point{(p.x + 2 * c.x) / 3, (p.y + 2 * c.y) / 3}; };
        auto& steps = of(self).steps;
        steps.push_back({Kind::CurveTo, end, towardsControl(steps.back().end), towardsControl(end)});
        return 0;
    }
    static int cubic(const FT_Vector* control1, const FT_Vector* control2, const FT_Vector* to, void* self) {
        OutlineCollector& me = of(self);
        me.steps.push_back({Kind::CurveTo, me.scaled(to), me.scaled(control1), me.scaled(control2)});
        return 0;
    }
};

GlyphBox scaledBox(const FT_BBox& box, double unit) {
    const auto scaled = [unit](FT_Pos value) { return static_cast<double>(value) * unit; };
    return {scaled(box.xMin), scaled(box.yMin), scaled(box.xMax), scaled(box.yMax)};
}

} // namespace

void Face::CloseFace::operator()(FT_Face face) const {
    FT_Done_Face(face);
}

std::unique_ptr<Face> Face::open(const std::string& path, int index, FaceName name) {
    FT_Face opened = nullptr;
    if (FT_New_Face(freeType(), path.c_str(), index, &opened) != 0)
        return nullptr;
    // Owns the face from here on, so that a refusal below closes it.
    FaceHandle face(opened);
    const auto format = formatOf(opened);
    if (!format)
        return nullptr;
    // FreeType selects a Unicode charmap by itself on opening. Without one, the symbol charmap is
    // tried, then whichever comes first.
    if (!opened->charmap && opened->num_charmaps > 0 && FT_Select_Charmap(opened, FT_ENCODING_MS_SYMBOL) != 0)
        FT_Set_Charmap(opened, opened->charmaps[0]);
    return std::make_unique<Face>(std::move(face), path, index, std::move(name), *format);
}

// The order of the members matters: readMetrics uses face_, unit_ and glyphs_, so metrics_ must
// stay declared after them. The parameter face is empty once moved, hence face_ in the later
// initializers.
Face::Face(FaceHandle face, std::string path, int index, FaceName name, OutlineFormat format)
    : face_(std::move(face)), path_(std::move(path)), index_(index), name_(std::move(name)),
      postScriptName_(postScriptNameOf(face_.get())), format_(format), unit_(1.0 / face_->units_per_EM),
      glyphs_(static_cast<std::size_t>(face_->num_glyphs)), glyphOfCharacter_(kAlphabetsEnd, -1),
      metrics_(readMetrics()) {
    // Gives glyphs their ASCII meaning ahead of other characters: a no-break space that shares the
    // glyph of the space still reads back as a space.
    for (char32_t character = U' '; character < kAsciiEnd; ++character)
        glyphOf(character);
}

// A face without an A must not be measured by its placeholder glyph, so it gets the usual height.
// The italic angle is a 16.16 fixed-point number: -786432 / 65536 is -12 degrees.
FaceMetrics Face::readMetrics() const {
    const GlyphId capital = lookUp(U'A');
    const GlyphBox capitalBox = capital == kNotdefGlyph ? GlyphBox{} : boxOf(capital);
    const auto* post = static_cast<const TT_Postscript*>(FT_Get_Sfnt_Table(face_.get(), FT_SFNT_POST));
    return {.capHeight = capitalBox.isEmpty() ? kUsualCapHeight : capitalBox.yMax - capitalBox.yMin,
            .ascent = face_->ascender * unit_,
            .descent = face_->descender * unit_,
            .italicAngle = post ? static_cast<double>(post->italicAngle) / 65536 : 0,
            .box = scaledBox(face_->bbox, unit_),
            .fixedPitch = FT_IS_FIXED_WIDTH(face_) != 0};
}

std::vector<std::uint32_t> Face::codePages() const {
    // In the order of the bits of the OS/2 table's code page range.
    constexpr std::uint32_t kPageOfBit[] = {1252, 1250, 1251, 1253, 1254, 1255, 1256, 1257, 1258, 0,   0,
                                            0,    0,    0,    0,    0,    874,  932,  936,  949,  950, 1361};
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_.get(), FT_SFNT_OS2));
    std::vector<std::uint32_t> pages;
    // Bits 0 and 2 set, for instance, give 1252 and 1251. A zero in the table marks a bit that is
    // skipped, and a face without an OS/2 table gives an empty list.
    for (std::size_t bit = 0; os2 && bit < std::size(kPageOfBit); ++bit)
        if (kPageOfBit[bit] != 0 && (os2->ulCodePageRange1 >> bit & 1))
            pages.push_back(kPageOfBit[bit]);
    return pages;
}

GlyphId Face::lookUp(char32_t character) const {
    FT_UInt glyph = FT_Get_Char_Index(face_.get(), character);
    // Symbol fonts keep their 256 characters in the private use area.
    if (glyph == 0 && character <= 0xFF && face_->charmap &&
        face_->charmap->encoding == FT_ENCODING_MS_SYMBOL)
        glyph = FT_Get_Char_Index(face_.get(), kSymbolBase + character);
    // Callers index glyphs_ with the result unchecked, so an id beyond the face's glyphs becomes
    // kNotdefGlyph.
    return glyph < glyphs_.size() ? static_cast<GlyphId>(glyph) : kNotdefGlyph;
}

GlyphId Face::glyphOf(char32_t character) const {
    const bool cached = character < kAlphabetsEnd;
    // A miss is stored as 0 and so is not searched for again; only -1 means not looked up yet.
    if (cached && glyphOfCharacter_[character] < 0)
        glyphOfCharacter_[character] = lookUp(character);
    const GlyphId glyph = cached ? static_cast<GlyphId>(glyphOfCharacter_[character]) : lookUp(character);

    char32_t& meaning = glyphs_[glyph].character;
    // The placeholder gets no meaning, as it would stand for whatever was missing last.
    if (glyph != kNotdefGlyph && (meaning == 0 || meaning >= kAsciiEnd))
        meaning = character;
    return glyph;
}

char32_t Face::characterOf(GlyphId glyph) const {
    return glyph < glyphs_.size() ? glyphs_[glyph].character : 0;
}

double Face::advanceOf(GlyphId glyph) const {
    if (glyph >= glyphs_.size())
        return 0;
    float& advance = glyphs_[glyph].advance;
    if (advance < 0) {
        FT_Fixed units = 0;
        FT_Get_Advance(face_.get(), glyph, FT_LOAD_NO_SCALE, &units);
        // Kept at 0 or above because a negative value means unread; a failed read is remembered as
        // 0. With 2048 units to the em, 1139 units come out as about 0.556.
        advance = static_cast<float>(std::max<FT_Fixed>(units, 0));
    }
    return advance * unit_;
}

// Fills the face's only glyph slot, so the outline must be used before the next load. Coordinates
// stay in unhinted font units, which is what unit_ expects.
bool Face::load(GlyphId glyph) const {
    return FT_Load_Glyph(face_.get(), glyph, FT_LOAD_NO_SCALE) == 0 &&
           face_->glyph->format == FT_GLYPH_FORMAT_OUTLINE;
}

// The box encloses the control points too, so it can be larger than the ink. A blank glyph or one
// that fails to load gives an empty box.
GlyphBox Face::boxOf(GlyphId glyph) const {
    FT_BBox box{};
    if (load(glyph))
        FT_Outline_Get_CBox(&face_->glyph->outline, &box);
    return scaledBox(box, unit_);
}

std::vector<OutlineStep> Face::outlineOf(GlyphId glyph) const {
    constexpr FT_Outline_Funcs kReceivers{.move_to = OutlineCollector::straight<OutlineStep::Kind::MoveTo>,
                                          .line_to = OutlineCollector::straight<OutlineStep::Kind::LineTo>,
                                          .conic_to = OutlineCollector::quadratic,
                                          .cubic_to = OutlineCollector::cubic};
    OutlineCollector collector{unit_};
    if (load(glyph))
        FT_Outline_Decompose(&face_->glyph->outline, &kReceivers, &collector);
    // The move is spelled out because returning a member of a local would copy it.
    return std::move(collector.steps);
}

} // namespace sheetwright

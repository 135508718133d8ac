/*
 * Turns a run of text into positioned glyphs with HarfBuzz and remembers the latest runs. shapeRun
 * looks among those first; otherwise shapeAnew shapes the text with the font that shaperOf keeps
 * for the face and scales the result to ems. A text that is too long, or a font without glyphs,
 * goes to unshaped, which asks the Face character by character. The fonts, the buffer and the
 * remembered runs are static and shared by all calls, which must therefore come one at a time.
 */
#include "runtime/engines/faces/Shaping.h"

#include "runtime/system/Limits.h"

#include <hb.h>

#include <array>
#include <map>
#include <memory>
#include <span>

namespace sheetwright {
namespace {

struct DestroyFont {
    void operator()(hb_font_t* font) const { hb_font_destroy(font); }
};
struct DestroyBuffer {
    void operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }
};

/// Read from the face's file, apart from FreeType, so that neither's state disturbs the other. Faces live as
/// long as the process, and so do these.
hb_font_t* shaperOf(const Face& face) {
    static std::map<const Face*, std::unique_ptr<hb_font_t, DestroyFont>> fonts;
    auto& font = fonts[&face];
    if (!font) {
        // A file that cannot be read gives a null blob, and the empty one takes its place. The
        // resulting font has no glyphs, which shapeAnew checks for.
        hb_blob_t* blob = hb_blob_create_from_file_or_fail(face.path().c_str());
        hb_face_t* file = hb_face_create(blob ? blob : hb_blob_get_empty(), face.indexInFile());
        font.reset(hb_font_create(file));
        // The font holds its own reference to the face, and the face to the blob, so only the
        // local references end here.
        hb_face_destroy(file);
        hb_blob_destroy(blob);
    }
    return font.get();
}

/// A text is laid out, then drawn: both ask for the same runs, one soon after the other.
struct RecentRun {
    const Face* face = nullptr;
    bool rightToLeft = false;
    std::u32string text;
    std::vector<ShapedGlyph> glyphs;
};

constexpr std::size_t kRecentRuns = 16;

// An unused entry has a null face and so never matches. The pointer is good only until its entry
// is overwritten, so shapeRun copies the glyphs at once.
const std::vector<ShapedGlyph>* recentlyShaped(const Face& face, std::u32string_view text, bool rightToLeft,
                                               std::span<const RecentRun> recent) {
    for (const RecentRun& run : recent)
        if (run.face == &face && run.rightToLeft == rightToLeft && run.text == text)
            return &run.glyphs;
    return nullptr;
}

std::vector<ShapedGlyph> unshaped(const Face& face, std::u32string_view text) {
    std::vector<ShapedGlyph> glyphs;
    glyphs.reserve(text.size());
    for (std::uint32_t index = 0; index < text.size(); ++index) {
        const GlyphId id = face.glyphOf(text[index]);
        glyphs.push_back({.id = id, .cluster = index, .advance = face.advanceOf(id)});
    }
    return glyphs;
}

std::vector<ShapedGlyph> shapeAnew(const Face& face, std::u32string_view text, bool rightToLeft) {
    hb_font_t* font = shaperOf(face);
    if (text.size() > limits::kMaxOrderedLineLength || hb_face_get_glyph_count(hb_font_get_face(font)) == 0)
        return unshaped(face, text);

    static const std::unique_ptr<hb_buffer_t, DestroyBuffer> buffer(hb_buffer_create());
    hb_buffer_clear_contents(buffer.get());
    const auto length = static_cast<int>(text.size());
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()), length, 0, length);
    hb_buffer_set_direction(buffer.get(), rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // Fills in only what is not set yet, here script and language, so the direction must be set
    // before it.
    hb_buffer_guess_segment_properties(buffer.get());
    // Each glyph keeps the first of the characters that it was made from, even where the script reorders
    // them.
    hb_buffer_set_cluster_level(buffer.get(), HB_BUFFER_CLUSTER_LEVEL_CHARACTERS);
    hb_shape(font, buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
    int scale = 0;
    hb_font_get_scale(font, &scale, nullptr);
    // Positions come in units of the font's scale: with a scale of 2048, an advance of 1024
    // becomes 0.5 em.
    const double unit = scale > 0 ? 1.0 / scale : 0;

    std::vector<ShapedGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        glyphs[i] = {.id = static_cast<GlyphId>(infos[i].codepoint),
                     .cluster = infos[i].cluster,
                     .advance = positions[i].x_advance * unit,
                     .xOffset = positions[i].x_offset * unit,
                     .yOffset = positions[i].y_offset * unit};
    }
    return glyphs;
}

} // namespace

std::vector<ShapedGlyph> shapeRun(const Face& face, std::u32string_view text, bool rightToLeft) {
    static std::array<RecentRun, kRecentRuns> recent;
    static std::size_t oldest = 0;
    if (const auto* known = recentlyShaped(face, text, rightToLeft, recent))
        return *known;
    std::vector<ShapedGlyph> glyphs = shapeAnew(face, text, rightToLeft);
    // The entries form a ring: once all 16 are used, the new run replaces the one stored longest
    // ago, even if that was asked for again since.
    recent[oldest] = {&face, rightToLeft, std::u32string(text), glyphs};
    oldest = (oldest + 1) % kRecentRuns;
    return glyphs;
}

std::vector<double> advancesOfCharacters(std::span<const ShapedGlyph> glyphs, std::size_t characters) {
    std::vector<double> advances(characters);
    // Several glyphs of one character add up, while later characters of a ligature keep 0: "fi" as
    // a single glyph of 0.5 em gives 0.5 and 0.
    for (const ShapedGlyph& glyph : glyphs)
        if (glyph.cluster < characters)
            advances[glyph.cluster] += glyph.advance;
    return advances;
}

} // namespace sheetwright

// A face embedded as a subset, whose character codes are its glyph ids.
#pragma once

#include "runtime/engines/faces/Face.h"
#include "runtime/folium/fonts/DocumentFont.h"
#include "runtime/folium/fonts/ToUnicode.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace sheetwright::folium {

class CompositeFont final : public DocumentFont {
public:
    /// The one that the document has already, if any is still held.
    static Ref<Font> of(ObjectDoc& doc, const Face& face, bool vertical);

    CompositeFont(ObjectDoc& doc, const Face& face, bool vertical);
    ~CompositeFont() override;

    Point use(std::string_view codes) override;

    FontPendingWork pendingWork() const override { return pending_; }
    void writeSubset() override;
    void writeToUnicode() override;
    void writeWidths() override;
    bool setGlyphReading(GlyphId glyph, std::u16string_view text) override;
    std::uint16_t codeReadingAs(GlyphId glyph, std::u16string_view text, double width) override;

private:
    Node descendant() const;
    std::vector<GlyphId> usedGlyphs() const;
    /// The glyphs, and then the codes that stand for glyphs reading otherwise.
    std::vector<GlyphId> usedCodes() const;
    GlyphId glyphOfCode(std::uint16_t code) const;
    std::string cidToGidMap() const;

    ObjectDoc& doc_;
    const Face& face_;
    bool vertical_;
    std::vector<bool> used_; ///< by glyph id
    GlyphReadings readings_; ///< by code
    /// Codes after the last glyph id show these glyphs; each reads as its own text and has its own width.
    struct Alias {
        GlyphId glyph;
        std::u16string text;
        long width; ///< in glyph units
        auto operator<=>(const Alias&) const = default;
    };
    std::vector<Alias> aliases_;
    std::map<Alias, std::uint16_t> aliasCodes_;
    FontPendingWork pending_;
};

} // namespace sheetwright::folium

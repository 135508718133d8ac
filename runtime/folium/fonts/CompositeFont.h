// A face embedded as a subset, whose character codes are its glyph ids.
#pragma once

#include "runtime/engines/faces/Face.h"
#include "runtime/folium/fonts/DocumentFont.h"
#include "runtime/folium/fonts/ToUnicode.h"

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

private:
    Node descendant() const;
    std::vector<GlyphId> usedGlyphs() const;

    ObjectDoc& doc_;
    const Face& face_;
    bool vertical_;
    std::vector<bool> used_; ///< by glyph id
    GlyphReadings readings_;
    FontPendingWork pending_;
};

} // namespace sheetwright::folium

// A font whose dictionary lies in one document. The kinds differ in what their codes mean and in what is
// left to write once all text is known.
#pragma once

#include "runtime/folium/api/FontTables.h"
#include "runtime/folium/content/ContentFont.h"
#include "runtime/folium/objects/ObjectDoc.h"

namespace sheetwright::folium {

/// Glyph space has this many units to the em.
inline constexpr double kGlyphUnits = 1000;

class DocumentFont : public ContentFont {
public:
    Object dictionary(ObjectDoc& doc) override;
    double ascent() const override { return ascent_; }
    double descent() const override { return descent_; }

    Object dict() const { return dict_; }

    virtual FontPendingWork pendingWork() const { return {}; }
    virtual void writeSubset() {}
    virtual void writeToUnicode() {}
    virtual void writeWidths() {}
    virtual bool setGlyphReading(std::uint16_t, std::u16string_view) { return false; }
    virtual std::uint16_t codeReadingAs(std::uint16_t glyph, std::u16string_view, double) { return glyph; }

protected:
    DocumentFont(Object dict, double ascent, double descent)
        : dict_(dict), ascent_(ascent), descent_(descent) {}

private:
    Object dict_;
    double ascent_;
    double descent_;
};

/// A length in glyph space that a dictionary may hold.
double emsOf(Node dict, const std::string& key, double otherwise);

/// In the face's WinAnsi encoding, and not embedded.
Ref<Font> makeSimpleFont(ObjectDoc& doc, const Face& face);
Ref<Font> makeFontOverDictionary(Object dict);

/// An indirect descriptor of the face, without a font program.
Node newFontDescriptor(ObjectDoc& doc, const Face& face, bool symbolic);

} // namespace sheetwright::folium

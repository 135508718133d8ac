/*
 * Presents a face as a Type0 font whose text consists of two-byte codes. Codes below the face's
 * glyph count are the glyphs themselves; those from there on are aliases, which show a glyph with
 * another reading or width. Showing text and asking for codes record what is used and mark in
 * pending_ which parts of the font are out of date. The write methods each rebuild one part of the
 * dictionary from that record and clear its mark.
 */
#include "runtime/folium/fonts/CompositeFont.h"

#include "runtime/folium/core/Failure.h"
#include "runtime/folium/fonts/FontSubset.h"
#include "runtime/folium/fonts/ToUnicode.h"
#include "runtime/system/Limits.h"
#include "runtime/system/Text.h"

#include <algorithm>
#include <cmath>

namespace sheetwright::folium {
namespace {

// Holds plain pointers that keep no font alive. The constructor adds a font and the destructor
// takes it out, so of() never meets one that is gone.
std::vector<CompositeFont*> livingFonts;

Node newType0Dictionary(ObjectDoc& doc, const Face& face, bool vertical) {
    const bool trueType = face.format() == OutlineFormat::TrueType;
    const Node name = Node::newName("/" + face.postScriptName());
    Node descendant = doc.indirect(Node::newDictionary({
        {"/Type", Node::newName("/Font")},
        {"/Subtype", Node::newName(trueType ? "/CIDFontType2" : "/CIDFontType0")},
        {"/BaseFont", name},
        {"/CIDSystemInfo", Node::parse("<< /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>")},
        {"/FontDescriptor", newFontDescriptor(doc, face, true)},
        {"/DW", numberNode(kGlyphUnits)},
    }));
    // Only this kind of descendant may have the map. /Identity holds until there are aliases, when
    // writeSubset puts a stream in its place.
    if (trueType)
        descendant.replaceKey("/CIDToGIDMap", Node::newName("/Identity"));
    return doc.indirect(Node::newDictionary({
        {"/Type", Node::newName("/Font")},
        {"/Subtype", Node::newName("/Type0")},
        {"/BaseFont", name},
        {"/Encoding", Node::newName(vertical ? "/Identity-V" : "/Identity-H")},
        {"/DescendantFonts", Node::newArray(std::vector{descendant})},
    }));
}

} // namespace

// Compares the document and the face by address, so an equal face held in another object gets a
// font of its own.
Ref<Font> CompositeFont::of(ObjectDoc& doc, const Face& face, bool vertical) {
    for (CompositeFont* font : livingFonts)
        if (&font->doc_ == &doc && &font->face_ == &face && font->vertical_ == vertical)
            return font;
    return makeRef<CompositeFont>(doc, face, vertical);
}

// The size of used_ is the border between glyph codes and aliases and must stay fixed, since the
// codes handed out depend on it.
CompositeFont::CompositeFont(ObjectDoc& doc, const Face& face, bool vertical)
    : DocumentFont(doc.handle(newType0Dictionary(doc, face, vertical)), face.metrics().ascent,
                   face.metrics().descent),
      doc_(doc), face_(face), vertical_(vertical), used_(face.glyphCount()) {
    livingFonts.push_back(this);
}

CompositeFont::~CompositeFont() {
    std::erase(livingFonts, this);
}

Point CompositeFont::use(std::string_view codes) {
    double width = 0;
    // Takes the high byte first: 0x01 0x2C is code 300. The casts to unsigned keep a byte above
    // 0x7F from spreading its sign, and an odd byte at the end is ignored.
    for (std::size_t i = 0; i + 1 < codes.size(); i += 2) {
        const auto code = static_cast<std::uint16_t>(static_cast<std::uint8_t>(codes[i]) << 8 |
                                                     static_cast<std::uint8_t>(codes[i + 1]));
        const GlyphId glyph = glyphOfCode(code);
        // Only a glyph not shown before makes the written parts out of date. For an alias it is
        // the glyph behind it that is marked.
        if (!used_[glyph])
            pending_ = {.subset = true, .toUnicode = true, .widths = true};
        used_[glyph] = true;
        width +=
            code >= used_.size() ? aliases_[code - used_.size()].width / kGlyphUnits : face_.advanceOf(glyph);
    }
    // In vertical text each code moves down by one em, whatever its width: four bytes give -2.
    return vertical_ ? Point{0, -static_cast<double>(codes.size() / 2)} : Point{width, 0};
}

Node CompositeFont::descendant() const {
    return nodeOf(dict()).getKey("/DescendantFonts").getArrayItem(0);
}

// In a font of 100 glyphs, code 102 is the alias at position 2. The first test also makes sure
// that the subtraction cannot wrap around.
GlyphId CompositeFont::glyphOfCode(std::uint16_t code) const {
    if (code < used_.size())
        return code;
    if (code - used_.size() < aliases_.size())
        return aliases_[code - used_.size()].glyph;
    fail(ErrorCode::Font, "the font has no such glyph");
}

// Counts each alias as used from the moment it exists. As alias codes lie above all glyph ids, the
// list stays in ascending order.
std::vector<GlyphId> CompositeFont::usedCodes() const {
    std::vector<GlyphId> codes = usedGlyphs();
    for (std::size_t alias = 0; alias < aliases_.size(); ++alias)
        codes.push_back(static_cast<GlyphId>(used_.size() + alias));
    return codes;
}

// The map has two bytes for every code from zero on, high byte first, so glyphs that are not used
// need their entry as well to keep the later ones in place.
std::string CompositeFont::cidToGidMap() const {
    std::string map;
    map.reserve(2 * (used_.size() + aliases_.size()));
    for (std::size_t code = 0; code < used_.size() + aliases_.size(); ++code) {
        const GlyphId glyph = glyphOfCode(static_cast<std::uint16_t>(code));
        map += static_cast<char>(glyph >> 8);
        map += static_cast<char>(glyph);
    }
    return map;
}

std::vector<GlyphId> CompositeFont::usedGlyphs() const {
    std::vector<GlyphId> glyphs;
    for (std::size_t glyph = 0; glyph < used_.size(); ++glyph)
        if (used_[glyph])
            glyphs.push_back(static_cast<GlyphId>(glyph));
    return glyphs;
}

void CompositeFont::writeSubset() {
    const FontSubset subset = makeFontSubset(face_, usedGlyphs());
    const bool trueType = face_.format() == OutlineFormat::TrueType;
    Node program = doc_.newFlateStream(subset.program);
    // /Length1 is the length of the program before compression, so it is taken from the subset and
    // not from the stream.
    if (trueType)
        program.getDict().replaceKey("/Length1", Node::newInteger(std::ssize(subset.program)));
    else
        program.getDict().replaceKey("/Subtype", Node::newName("/CIDFontType0C"));

    // The tag marks the font as a subset. The same name must stand in the descriptor, the
    // descendant and the Type0 font.
    const Node name = Node::newName("/" + subset.tag + "+" + face_.postScriptName());
    Node descriptor = descendant().getKey("/FontDescriptor");
    descriptor.replaceKey(trueType ? "/FontFile2" : "/FontFile3", program);
    std::string cidSet = subset.cidSet;
    // Adds the aliases to the set, which has one bit for each code with the highest bit first:
    // code 10 is bit 0x20 of byte 1. The string grows with zero bytes where needed.
    for (std::size_t code = used_.size(); code < used_.size() + aliases_.size(); ++code) {
        cidSet.resize(std::max(cidSet.size(), code / 8 + 1));
        cidSet[code / 8] = static_cast<char>(cidSet[code / 8] | 0x80 >> code % 8);
    }
    descriptor.replaceKey("/CIDSet", doc_.newFlateStream(cidSet));
    if (!aliases_.empty())
        descendant().replaceKey("/CIDToGIDMap", doc_.newFlateStream(cidToGidMap()));
    descriptor.replaceKey("/FontName", name);
    descendant().replaceKey("/BaseFont", name);
    nodeOf(dict()).replaceKey("/BaseFont", name);
    pending_.subset = false;
}

void CompositeFont::writeToUnicode() {
    nodeOf(dict()).replaceKey("/ToUnicode",
                              doc_.newFlateStream(toUnicodeCMap(face_, usedCodes(), readings_)));
    pending_.toUnicode = false;
}

bool CompositeFont::setGlyphReading(GlyphId glyph, std::u16string_view text) {
    // A character that the face itself gives for the glyph settles the reading, and nothing is
    // stored.
    if (const char32_t character = face_.characterOf(glyph); character != 0) {
        std::u16string reading;
        appendCodePoint(reading, character);
        return reading == text;
    }
    // The first reading given to a glyph stays. A different one later returns false, which tells
    // codeReadingAs that the glyph's own code will not do.
    const auto [known, isNew] = readings_.try_emplace(glyph, text);
    if (isNew)
        pending_.toUnicode = true;
    return known->second == text;
}

// Prefers the glyph's own code, then an alias that already fits, then a new alias. If none can be
// had it gives the glyph back, and the wanted reading or width is not kept.
std::uint16_t CompositeFont::codeReadingAs(GlyphId glyph, std::u16string_view text, double width) {
    const long units = std::lround(width);
    // The width is compared first because setGlyphReading may claim a reading for the glyph, which
    // must not happen when its code is then not used.
    if (glyph < used_.size() && units == std::lround(face_.advanceOf(glyph) * kGlyphUnits) &&
        setGlyphReading(glyph, text))
        return glyph;
    // Only a TrueType font can map its codes to other glyphs, and every code must stay two bytes.
    constexpr std::size_t kLastCode = 0xFFFF;
    const bool room = face_.format() == OutlineFormat::TrueType &&
                      used_.size() + aliases_.size() < kLastCode &&
                      aliases_.size() < limits::kMaxGlyphAliases;
    Alias alias{glyph, std::u16string(text), units};
    // Searched before room is considered, so known aliases still serve when no more can be added.
    if (const auto known = aliasCodes_.find(alias); known != aliasCodes_.end())
        return known->second;
    if (!room || glyph >= used_.size())
        return glyph;
    const auto code = static_cast<std::uint16_t>(used_.size() + aliases_.size());
    // The list takes a copy before the map takes the alias by move; the other way round, the list
    // would get an emptied text.
    aliases_.push_back(alias);
    aliasCodes_.emplace(std::move(alias), code);
    readings_.emplace(code, text);
    pending_ = {.subset = true, .toUnicode = true, .widths = true};
    return code;
}

void CompositeFont::writeWidths() {
    // A range may span glyphs that are not shown, which keeps the thousands of a Korean text in one.
    const std::vector<GlyphId> glyphs = usedGlyphs();
    Node widths = Node::newArray();
    // Each round writes first code, last code and width. If glyphs 3, 4 and 7 share one advance
    // and 9 has another, the ranges are 3 to 7 and 9 to 9.
    for (auto first = glyphs.begin(); first != glyphs.end();) {
        const double advance = face_.advanceOf(*first);
        // The search starts at the glyph that gave the advance, so the range holds at least that
        // one and the loop moves on.
        const auto end = std::find_if(first, glyphs.end(),
                                      [&](GlyphId glyph) { return face_.advanceOf(glyph) != advance; });
        widths.appendItem(Node::newInteger(*first));
        widths.appendItem(Node::newInteger(*(end - 1)));
        widths.appendItem(numberNode(advance * kGlyphUnits));
        first = end;
    }
    // Each alias gets a range of its own. Their codes start above the last glyph, so they cannot
    // overlap the ranges before them.
    for (std::size_t alias = 0; alias < aliases_.size(); ++alias) {
        const auto code = static_cast<long long>(used_.size() + alias);
        widths.appendItem(Node::newInteger(code));
        widths.appendItem(Node::newInteger(code));
        widths.appendItem(Node::newInteger(aliases_[alias].width));
    }
    descendant().replaceKey("/W", widths);
    pending_.widths = false;
}

} // namespace sheetwright::folium

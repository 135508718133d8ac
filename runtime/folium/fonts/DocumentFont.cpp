/*
 * Builds two kinds of font that are complete once made: a one-byte font that names a face without
 * embedding it, and a two-byte font laid over a dictionary that exists already. Neither overrides
 * the pending work of the base class. Advances, ascents and descents are kept in ems, while
 * dictionaries hold thousandths of an em, so values are multiplied by kGlyphUnits on the way out
 * and divided by it on the way in. The descriptor builder also serves symbolic fonts, which the
 * simple font here is not.
 */
#include "runtime/folium/fonts/DocumentFont.h"

#include "runtime/engines/faces/Face.h"
#include "runtime/folium/core/Failure.h"
#include "runtime/system/CodePage.h"

#include <cmath>

namespace sheetwright::folium {
namespace {

enum DescriptorFlags { kFixedPitch = 1, kSymbolic = 4, kNonsymbolic = 32, kItalic = 64 };

// Faces do not say how thick their stems are. Viewers use it only to imitate a font that they lack.
constexpr int kRegularStem = 80;
constexpr int kBoldStem = 140;

constexpr int kFirstCode = 32;
constexpr int kLastCode = 255;

// A code without a character in the ANSI code page gets the width of the notdef glyph. Both the
// /Widths array and SimpleFont::use measure through this function, so layout and dictionary agree.
double ansiAdvance(const Face& face, int code) {
    const auto character = decodeCharacter(static_cast<std::uint16_t>(code), CodePage::Ansi);
    return face.advanceOf(character ? face.glyphOf(*character) : kNotdefGlyph);
}

class SimpleFont final : public DocumentFont {
public:
    SimpleFont(Object dict, const Face& face)
        : DocumentFont(dict, face.metrics().ascent, face.metrics().descent), face_(face) {}

    Point use(std::string_view codes) override {
        Point advance;
        for (const unsigned char code : codes)
            advance.x += ansiAdvance(face_, code);
        return advance;
    }

private:
    // Held by reference, so the face has to outlive the font.
    const Face& face_;
};

class FixedWidthFont final : public DocumentFont {
public:
    FixedWidthFont(Object dict, double ascent, double descent, double width)
        : DocumentFont(dict, ascent, descent), width_(width) {}

    // Each code takes two bytes, and the integer division drops an odd last byte: five bytes count
    // as two codes, which at a width of 1 advance by 2 ems.
    Point use(std::string_view codes) override { return {static_cast<double>(codes.size() / 2) * width_, 0}; }

private:
    double width_;
};

} // namespace

// `otherwise` is in ems already and is returned unscaled when the entry is missing or no number.
// An entry of 880 gives 0.88.
double emsOf(Node dict, const std::string& key, double otherwise) {
    Node value = entryOf(dict, key);
    return value.isNumber() ? value.getNumericValue() / kGlyphUnits : otherwise;
}

Object DocumentFont::dictionary(ObjectDoc& doc) {
    // An object of one document cannot be referred to from another, so the owner is compared by
    // address before the dictionary is handed out.
    if (&doc != &ownerOf(dict_))
        fail(ErrorCode::BadParameter, "a font is used outside its document");
    return dict_;
}

Node newFontDescriptor(ObjectDoc& doc, const Face& face, bool symbolic) {
    const FaceMetrics& metrics = face.metrics();
    const auto units = [](double ems) { return std::round(ems * kGlyphUnits); };
    // Exactly one of symbolic and nonsymbolic is set. A fixed-pitch italic face that is not
    // symbolic gets 32 + 1 + 64 = 97.
    const int flags = (symbolic ? kSymbolic : kNonsymbolic) | (metrics.fixedPitch ? kFixedPitch : 0) |
                      (face.name().italic ? kItalic : 0);
    const GlyphBox& box = metrics.box;
    return doc.indirect(Node::newDictionary({
        {"/Type", Node::newName("/FontDescriptor")},
        {"/FontName", Node::newName("/" + face.postScriptName())},
        {"/Flags", Node::newInteger(flags)},
        {"/FontBBox", rectNode({units(box.xMin), units(box.yMin), units(box.xMax), units(box.yMax)})},
        {"/ItalicAngle", numberNode(metrics.italicAngle)},
        {"/Ascent", numberNode(units(metrics.ascent))},
        {"/Descent", numberNode(units(metrics.descent))},
        {"/CapHeight", numberNode(units(metrics.capHeight))},
        {"/StemV", Node::newInteger(face.name().bold ? kBoldStem : kRegularStem)},
    }));
}

Ref<Font> makeSimpleFont(ObjectDoc& doc, const Face& face) {
    // The array has 224 entries, and its index is the code less kFirstCode: the width for code 65
    // is at index 33. The loop bounds and /FirstChar and /LastChar have to change together.
    Node widths = Node::newArray();
    for (int code = kFirstCode; code <= kLastCode; ++code)
        widths.appendItem(numberNode(ansiAdvance(face, code) * kGlyphUnits));
    const Node dict = doc.indirect(Node::newDictionary({
        {"/Type", Node::newName("/Font")},
        {"/Subtype", Node::newName(face.format() == OutlineFormat::TrueType ? "/TrueType" : "/Type1")},
        {"/BaseFont", Node::newName("/" + face.postScriptName())},
        {"/Encoding", Node::newName("/WinAnsiEncoding")},
        {"/FirstChar", Node::newInteger(kFirstCode)},
        {"/LastChar", Node::newInteger(kLastCode)},
        {"/Widths", widths},
        {"/FontDescriptor", newFontDescriptor(doc, face, false)},
    }));
    return makeRef<SimpleFont>(doc.handle(dict), face);
}

Ref<Font> makeFontOverDictionary(Object dict) {
    Node font = nodeOf(dict);
    if (!font.isDictionaryOfType("/Font", "/Type0") || !font.getKey("/DescendantFonts").isArray())
        fail(ErrorCode::BadParameter, "the dictionary is not that of a composite font");
    Node descendant = font.getKey("/DescendantFonts").getArrayItem(0);
    const Node descriptor = descendant.getKey("/FontDescriptor");
    // Only the default width /DW is read, and it serves for every code. Without the entries, the
    // font is one em high above the baseline, has no descent and advances one em for each code.
    return makeRef<FixedWidthFont>(dict, emsOf(descriptor, "/Ascent", 1), emsOf(descriptor, "/Descent", 0),
                                   emsOf(descendant, "/DW", 1));
}

} // namespace sheetwright::folium

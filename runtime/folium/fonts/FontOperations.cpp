/*
 * Binds the font entries of the function tables to the DocumentFont classes. A caller makes an
 * encoding, can ask which creation flags suit it, and passes both to newFontFromSysFont, where the
 * kind of encoding decides between a simple font and an embedded subset. Later calls, among them
 * the finishing steps once the text is known, go through virtual functions, so the wrappers need
 * not know the kind of font.
 */
#include "runtime/engines/faces/FaceCatalog.h"
#include "runtime/engines/font/FontEngine.h"
#include "runtime/folium/core/Atoms.h"
#include "runtime/folium/core/Failure.h"
#include "runtime/folium/core/Tables.h"
#include "runtime/folium/fonts/CompositeFont.h"

namespace sheetwright::folium {
namespace {

constexpr std::string_view kWinAnsi = "WinAnsiEncoding";
// The one combination that newFontFromSysFont accepts for a two-byte encoding. fontCreationFlags
// hands out the same constant, so a caller can pass its answer straight back.
constexpr std::uint32_t kCompositeFlags = kEmbedFont | kSubsetFont | kEncodeByGlyphId | kMapToUnicode;

struct Encoding final : FontEncoding {
    enum class Kind { WinAnsi, Horizontal, Vertical };

    explicit Encoding(Kind which) : kind(which) {}

    const Kind kind;
};

Encoding::Kind kindOf(const FontEncoding* encoding) {
    // The cast is unchecked. It holds as long as every FontEncoding that comes in was made as an
    // Encoding by one of the two functions below.
    return static_cast<const Encoding&>(required(encoding)).kind;
}

DocumentFont& fontOf(Font* font) {
    // Also unchecked: a Font that is not derived from DocumentFont must not reach these functions.
    return static_cast<DocumentFont&>(required(font));
}

const DocumentFont& fontOf(const Font* font) {
    return static_cast<const DocumentFont&>(required(font));
}

void expect(bool supported, std::string_view what) {
    // `what` becomes the start of the message, so callers word it as a subject, such as the name
    // of the encoding that was refused.
    if (!supported)
        fail(ErrorCode::BadParameter, std::string(what) + " is not supported");
}

Ref<FontEncoding> newSimpleEncoding(Atom name) {
    expect(atomString(name) == kWinAnsi, atomString(name));
    return makeRef<Encoding>(Encoding::Kind::WinAnsi);
}

Ref<FontEncoding> newCMapEncoding(Atom name) {
    const bool vertical = atomString(name) == "Identity-V";
    // Only the two identity encodings pass, in which a two-byte code is the CID itself. They
    // differ in the writing direction alone.
    expect(vertical || atomString(name) == "Identity-H", atomString(name));
    return makeRef<Encoding>(vertical ? Encoding::Kind::Vertical : Encoding::Kind::Horizontal);
}

std::optional<std::uint32_t> fontCreationFlags(SysFont*, const FontEncoding* encoding) {
    // The font plays no part in the answer. WinAnsi has no flags to offer, and both identity
    // encodings share one set.
    return kindOf(encoding) == Encoding::Kind::WinAnsi ? std::nullopt : std::optional(kCompositeFlags);
}

Ref<Font> newFont(ObjectDoc* doc, SysFont* font, std::uint32_t flags) {
    // The flags are compared as a whole, so a single extra bit is refused too.
    expect(flags == kReferToFont, "an embedded simple font");
    return makeSimpleFont(required(doc), required(font));
}

Ref<Font> newFontFromSysFont(ObjectDoc* doc, SysFont* font, const FontEncoding* encoding,
                             std::uint32_t flags) {
    if (kindOf(encoding) == Encoding::Kind::WinAnsi)
        return newFont(doc, font, flags);
    expect(flags == kCompositeFlags, "a composite font that is no embedded subset");
    // Asks of() instead of constructing, because the document may hold a font for this face and
    // direction already, which then gathers the glyphs of both users.
    return CompositeFont::of(required(doc), required(font), kindOf(encoding) == Encoding::Kind::Vertical);
}

void attachFont(Font* font, ObjectDoc* doc) {
    // Fails before anything changes if the font belongs to another document.
    const Object dict = fontOf(font).dictionary(required(doc));
    // A direct dictionary would be copied into each place that uses it. The node is replaced in
    // the slot, so the font's own handle refers to the indirect object from then on, and a second
    // call finds nothing to do.
    if (!nodeOf(dict).isIndirect())
        dict.slot->node = doc->indirect(nodeOf(dict));
}

FontPendingWork fontPendingWork(const Font* font) {
    return fontOf(font).pendingWork();
}

// The member pointer is a template argument, so each finishing step becomes a function of its own
// that a table entry can name. Font kinds without such work inherit empty bodies.
template <void (DocumentFont::*write)()>
void finish(Font* font) {
    (fontOf(font).*write)();
}

bool setGlyphReading(Font* font, std::uint16_t glyph, std::u16string_view text) {
    return fontOf(font).setGlyphReading(glyph, text);
}

std::uint16_t codeReadingAs(Font* font, std::uint16_t glyph, std::u16string_view text, double width) {
    return fontOf(font).codeReadingAs(glyph, text, width);
}

Object fontDict(const Font* font) {
    return fontOf(font).dict();
}

SysFont* findSysFont(const SysFontAttributes& wanted) {
    // Only the name is looked up; the encoding in the wanted attributes has no influence.
    return findFaceByPostScriptName(atomString(wanted.name));
}

SysFontAttributes sysFontAttrs(SysFont* font) {
    return {.name = atomFromString(required(font).postScriptName()), .encoding = atomFromString(kWinAnsi)};
}

SysFont* sysFontOfLastResort(const TyphFontDict* dict) {
    return dict ? &engines::faceOf(*dict) : nullptr;
}

SysFont* sysFontFromFontDict(const TyphFontDict* dict, Atom name) {
    SysFont* font = sysFontOfLastResort(dict);
    // Takes the same face as the last resort, but only if its PostScript name is exactly the one
    // asked for. Otherwise the result is null, as it is without a dictionary.
    return font && font->postScriptName() == atomString(name) ? font : nullptr;
}

} // namespace

void addFontOperations(Tables& tables) {
    PageCraftTable& craft = tables.pageCraft;
    craft.newSimpleEncoding = entry<newSimpleEncoding>;
    craft.newCMapEncoding = entry<newCMapEncoding>;
    craft.fontCreationFlags = entry<fontCreationFlags>;
    craft.newFont = entry<newFont>;
    craft.newFontFromSysFont = entry<newFontFromSysFont>;
    craft.newFontFromDict = entry<makeFontOverDictionary>;
    craft.attachFont = entry<attachFont>;
    craft.fontPendingWork = entry<fontPendingWork>;
    craft.subsetFont = entry<finish<&DocumentFont::writeSubset>>;
    craft.writeFontToUnicode = entry<finish<&DocumentFont::writeToUnicode>>;
    craft.writeFontWidths = entry<finish<&DocumentFont::writeWidths>>;
    craft.setGlyphReading = entry<setGlyphReading>;
    craft.codeReadingAs = entry<codeReadingAs>;

    tables.pageScan.fontDict = entry<fontDict>;
    tables.hostFonts.findSysFont = entry<findSysFont>;
    tables.hostFonts.sysFontAttrs = entry<sysFontAttrs>;
    tables.pageCraftPrivate.sysFontFromFontDict = entry<sysFontFromFontDict>;
    tables.pageCraftPrivate.sysFontOfLastResort = entry<sysFontOfLastResort>;
}

} // namespace sheetwright::folium

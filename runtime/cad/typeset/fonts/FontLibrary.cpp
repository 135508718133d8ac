/*
 * Chooses a font for a text style and keeps it, so that the search and its warnings are not
 * repeated for the same style. A request first looks among the fonts already chosen; otherwise the
 * style's own name is tried as a shape file and then as a face, before the fallbacks. All results
 * live in one global store, and fonts made from shape files point into that store. Clearing it
 * therefore drops fonts and files together, and ends the life of each reference handed out.
 */
#include "runtime/cad/typeset/fonts/FontLibrary.h"

#include "formats/shx/FontCacheEntry.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/AcDbHostApplicationServices.h"
#include "runtime/cad/typeset/TextStyles.h"
#include "runtime/cad/typeset/fonts/Font.h"
#include "runtime/engines/faces/FaceCatalog.h"
#include "runtime/engines/faces/KnownFaces.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/Text.h"
#include "runtime/system/files/Folders.h"
#include "runtime/system/files/Path.h"

#include <map>
#include <memory>
#include <tuple>

namespace sheetwright::typeset {

namespace {

// Without a font, an empty `problem` means that the search found no file, and a filled one that
// the file did not load.
struct ShapeFile {
    std::optional<FontCacheEntry> font;
    bool isOurs = false;
    std::string problem; ///< why a file that is there cannot be read
};

/// Name, big font, bold, italic, vertical.
template <class Text>
using FontKey = std::tuple<Text, Text, bool, bool, bool>;

// Nodes of a std::map stay in place as others are added, so references to fonts and pointers to
// shape files hold until the library is cleared. The transparent comparison lets `knownFontOf`
// search with views instead of copied strings.
struct Library {
    std::map<std::pair<std::u16string, std::u16string>, ShapeFile> shapeFiles; ///< by drawing and name
    std::map<FontKey<std::u16string>, Font, std::less<>> styleFonts;
    std::map<std::pair<const Face*, bool>, Font> faceFonts;
};

Library library;

const ShapeFile& shapeFileNamed(std::u16string_view fileName, const AcDbDatabase* drawing = nullptr) {
    // The entry is made before the search, so a file that is missing or broken is remembered too
    // and not looked for again.
    const auto [entry, isNew] =
        library.shapeFiles.try_emplace({drawing ? drawing->fileName() : u"", std::u16string(fileName)});
    ShapeFile& file = entry->second;
    if (!isNew)
        return file;
    if (const auto path = acdbHostApplicationServices()->findFile(
            fileName, AcDbHostApplicationServices::kCompiledShapeFile, drawing)) {
        if (!file.font.emplace().load(*path)) {
            file.problem = file.font->problem();
            file.font.reset();
        }
        file.isOurs = path->starts_with(dataFolder());
    }
    return file;
}

std::u16string_view fontNameOf(const AcGiTextStyle& style) {
    return style.font.typeface.empty() ? PathFindFileNameW(style.fileName) : style.font.typeface;
}

/// Text is sized by its capitals. A face with the same advances but lower capitals would run longer, and
/// break the lines of a tight box elsewhere.
double widthFactorOf(const Face& face, std::u16string_view askedFamily) {
    // If the asked family has capitals of 0.72 em and the face 0.6 em, the factor is 0.83. An
    // advance of 0.5 em is 0.83 long in the face, and the factor brings it back to the 0.69 of the
    // asked family.
    const std::optional<double> capHeight = faces::capHeightOf(askedFamily);
    return capHeight && !equalsIgnoringCase(face.name().family, askedFamily)
               ? face.metrics().capHeight / *capHeight
               : 1;
}

/// The font of the style's own name.
std::optional<Font::Source> findSource(const AcGiTextStyle& style, bool vertical) {
    std::u16string_view name = fontNameOf(style);
    if (name.empty())
        return std::nullopt;
    // The name is stored before its extension and a leading @ are cut off. `warnIfReplaced`
    // compares it with the style's, so a name that the nearest face serves counts as found.
    Font::Source source{.name = std::u16string(name),
                        .bold = style.font.bold,
                        .italic = style.font.italic,
                        .vertical = vertical};

    // A name without an extension may mean either kind of font, so it is tried as a shape file
    // first. One that ends in .ttf goes straight to the faces.
    const bool hasExtension = name.size() >= 4 && name[name.size() - 4] == u'.';
    if (!hasExtension || endsWithIgnoringCase(name, u".shx")) {
        if (const ShapeFile& file = shapeFileNamed(name); file.font) {
            source.shapes = &*file.font;
            source.bigShapes = findShapeFile(style.bigFontFileName);
            source.isStandIn = file.isOurs;
            return source;
        }
    }
    name.remove_suffix(hasExtension ? 4 : 0);
    name.remove_prefix(name.starts_with(u'@') ? 1 : 0);
    source.face = findNearestFace(name, style.font.bold, style.font.italic);
    if (!source.face)
        return std::nullopt;
    source.widthFactor = widthFactorOf(*source.face, name);
    return source;
}

Font::Source selectSource(const AcGiTextStyle& style) {
    if (auto source = findSource(style, style.vertical))
        return *source;

    // The big font and the direction carry over to the alternate font, but bold and italic do not.
    AcGiTextStyle alternate{.bigFontFileName = style.bigFontFileName};
    setFontFile(alternate, acdbHostApplicationServices()->getAlternateFontName());
    auto source = findSource(alternate, style.vertical);
    if (!source)
        source = findSource(textStyleOrStandard({}), style.vertical);
    // If nothing at all is found, the source has neither shapes nor a face, and its glyphs are
    // those that `Font::findGlyph` can borrow.
    Font::Source standIn = source.value_or(Font::Source{.name = std::u16string(fontNameOf(style))});
    standIn.isStandIn = true;
    return standIn;
}

FontKey<std::u16string_view> keyOf(const AcGiTextStyle& style) {
    return {fontNameOf(style), style.bigFontFileName, style.font.bold, style.font.italic, style.vertical};
}

} // namespace

const Font& fontOf(const AcGiTextStyle& style) {
    if (const Font* known = knownFontOf(style))
        return *known;
    return library.styleFonts.try_emplace(FontKey<std::u16string>(keyOf(style)), selectSource(style))
        .first->second;
}

const Font* knownFontOf(const AcGiTextStyle& style) {
    const auto known = library.styleFonts.find(keyOf(style));
    return known != library.styleFonts.end() ? &known->second : nullptr;
}

// Each face has one font per direction. Glyphs borrowed from the same face thus share a `font`
// pointer, by which a row decides what can stay in one fragment.
const Font& fontOf(const Face& face, bool vertical) {
    const Font::Source source{.name = face.name().family, .face = &face, .vertical = vertical};
    return library.faceFonts.try_emplace({&face, vertical}, source).first->second;
}

void warnIfReplaced(const AcGiTextStyle& style) {
    const std::u16string_view wanted = fontNameOf(style);
    const std::u16string& used = fontOf(style).source().name;
    if (wanted.empty() || used == wanted)
        return;
    const std::string& problem = shapeFileNamed(wanted).problem;
    warnOnce("font \"" + toUtf8(wanted) + "\" " +
             (problem.empty() ? "not found" : "cannot be read, as " + problem) + ", using \"" + toUtf8(used) +
             "\"");
}

const FontCacheEntry* findShapeFile(std::u16string_view fileName, const AcDbDatabase* drawing) {
    if (fileName.empty())
        return nullptr;
    const ShapeFile& file = shapeFileNamed(fileName, drawing);
    return file.font ? &*file.font : nullptr;
}

void forgetFonts() {
    // This destroys the fonts and their glyphs, so a `GlyphRow`, which refers to both, must not be
    // used afterwards.
    library = {};
    std::vector<std::string> folders;
    for (const std::u16string& folder : acdbHostApplicationServices()->fontFolders())
        folders.push_back(NativePath(folder).str());
    setFontFolders(std::move(folders));
}

} // namespace sheetwright::typeset

/*
 * Finds the font for a text style once and keeps it for the rest of the conversion.
 * FindOrCreatePdfFont looks the style up by its key, and on a first meeting tries the style's own
 * font, then the alternate font, then that of the standard style, each as a shape font where its
 * name allows and else as a face. Shape files have a cache of their own, failures included, from
 * which the warnings take their reason. The fonts created here are completed only in the
 * destructor.
 */
#include "module/text/fonts/TextMeasureHelper.h"

#include "module/platform/folium/FoliumTables.h"
#include "module/text/fonts/EngineFace.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/AcDbHostApplicationServices.h"
#include "runtime/cad/editor/SystemVariables.h"
#include "runtime/cad/typeset/TextStyles.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/Text.h"
#include "runtime/system/files/Path.h"

#include <fmt/format.h>

namespace sheetwright {
namespace {

// The dot counts too: cutting four characters from "arial.ttf" leaves "arial".
constexpr std::size_t kExtensionLength = 4;

/// The typeface, else the name of the font's file, else that of the alternate font.
std::u16string fontNameOf(const AcGiTextStyle& style) {
    if (!style.font.typeface.empty())
        return style.font.typeface;
    const std::u16string file(PathFindFileNameW(style.fileName));
    return file.empty() ? std::u16string(PathFindFileNameW(AlternateFontName())) : file;
}

/// Only a dot and three characters count, since the name of a face may hold a dot too.
bool hasExtension(std::u16string_view name) {
    return name.size() >= kExtensionLength && name[name.size() - kExtensionLength] == u'.';
}

AcGiTextStyle withAlternateFont(const AcGiTextStyle& style) {
    // Only the big font and the writing direction carry over. Typeface, bold, italic and character
    // set begin at their defaults.
    AcGiTextStyle alternate{.bigFontFileName = style.bigFontFileName, .vertical = style.vertical};
    setFontFile(alternate, AlternateFontName());
    return alternate;
}

} // namespace

std::u16string AlternateFontName() {
    const auto name = acedGetVar(u"FONTALT");
    return std::u16string(name && !name->text().empty() ? name->text() : u"Simplex.shx");
}

TextMeasureHelper::TextMeasureHelper(const AcDbDatabase& database, folium::ObjectDoc* document,
                                     folium::Font* hiddenTextFont)
    : database_(database), document_(document), hiddenTextFont_(hiddenTextFont),
      fontSet_(CreateTextFontSet()) {}

// Records of shape fonts share the one hidden-text font that was handed to the constructor, so
// they are passed over here. Records for which nothing was found hold no font.
TextMeasureHelper::~TextMeasureHelper() {
    for (const auto& [key, record] : fontsByName_)
        for (folium::Font* font : {record.pdfFont.get(), record.verticalPdfFont.get()})
            if (font && record.kind == PdfFontKind::FontEngine)
                FinalizeContentObject(font);
}

PdfFontRecord& TextMeasureHelper::FindOrCreatePdfFont(const AcGiTextStyle& style) {
    const AcGiFontDescriptor& font = style.font;
    // The tuple only refers to the style's strings, and the map compares it as it is, so a hit
    // copies nothing. Its order has to match FontKey. Styles that differ in other ways share a
    // record, and references to it stay valid while the map grows.
    const auto key = std::tie(font.typeface, style.fileName, style.bigFontFileName, font.bold, font.italic,
                              font.charset, style.vertical);
    if (const auto known = fontsByName_.find(key); known != fontsByName_.end())
        return known->second;

    // The record stays whatever is found, so a style that fails is not tried again.
    PdfFontRecord& record = fontsByName_[key];
    selectWithFallbacks(record, style);
    return record;
}

void TextMeasureHelper::selectWithFallbacks(PdfFontRecord& record, const AcGiTextStyle& style) {
    if (select(record, style))
        return;

    // The reason has to be asked for after the first select, since that is what puts the shape
    // file into the cache.
    const std::string wanted = toUtf8(fontNameOf(style));
    const std::string missing = whyMissing(fontNameOf(style));
    // The warning comes after the attempt, so it names a font that has really been found.
    const auto standsIn = [&](const AcGiTextStyle& fallback) {
        const bool found = select(record, fallback);
        if (found)
            warnOnce(
                fmt::format(R"(font "{}" {}, using "{}")", wanted, missing, toUtf8(fontNameOf(fallback))));
        return found;
    };
    if (standsIn(withAlternateFont(style)))
        return;
    // A standard style with the same file name as the failed style is not tried, as it would
    // hardly fare better. When this last step fails too, the record stays in the map without a
    // usable font.
    const auto standard = fromAcDbTextStyle(database_.standardTextStyle());
    if (!standard || equalsIgnoringCase(standard->fileName, style.fileName) || !standsIn(*standard))
        warnOnce(fmt::format(R"(font "{}" {}, and no other: its text is not drawn)", wanted, missing));
}

std::string TextMeasureHelper::whyMissing(std::u16string_view fontName) const {
    // A name that was never tried as a shape font has no entry, and a file that the host did not
    // find has an empty one. Both read as "not found".
    const auto entry = fontCache_.find(fontName);
    if (entry == fontCache_.end() || !entry->second || entry->second->problem().empty())
        return "not found";
    return "cannot be read, as " + entry->second->problem();
}

bool TextMeasureHelper::select(PdfFontRecord& record, const AcGiTextStyle& style) {
    const std::u16string name = fontNameOf(style);
    // "romans" and "romans.shx" are tried as shape fonts first, while "arial.ttf" goes straight to
    // the faces.
    const bool mayBeShapeFont = !hasExtension(name) || endsWithIgnoringCase(name, u".shx");
    if (mayBeShapeFont && selectShapeFont(record, name, style.bigFontFileName))
        return true;
    // A shape file that fails gets a second chance here, "txt.shx" as the face "txt".
    return selectFace(record, name.substr(0, name.size() - (hasExtension(name) ? kExtensionLength : 0)),
                      style);
}

bool TextMeasureHelper::selectShapeFont(PdfFontRecord& record, std::u16string_view name,
                                        std::u16string_view bigFontName) {
    const FontCacheEntry* normalFont = FindOrLoadShxFont(name);
    if (!normalFont)
        return false;
    // A missing big font only brings a warning, for the normal font can still draw the rest.
    // Without the normal font the record is left untouched.
    const FontCacheEntry* bigFont = bigFontName.empty() ? nullptr : FindOrLoadShxFont(bigFontName);
    if (!bigFont && !bigFontName.empty())
        warnOnce(fmt::format(R"(big font "{}" not found)", toUtf8(bigFontName)));

    record.kind = PdfFontKind::Shx;
    // The drawer gets pointers into the cache. Entries of a map keep their address and none is
    // erased, so these hold as long as the helper lives.
    record.shxDrawer.setFonts(normalFont, bigFont);
    record.pdfFont = hiddenTextFont_;
    return true;
}

bool TextMeasureHelper::selectFace(PdfFontRecord& record, std::u16string_view name,
                                   const AcGiTextStyle& style) {
    const BrikStringAtom postScriptName =
        FindPostScriptFontName(record, fontSet_, name, style.font.bold, style.font.italic);
    if (!postScriptName)
        return false;
    record.fontDict = TyphFindFont(fontSet_, postScriptName.text(), ScriptFromCharset(style.font.charset));
    if (!record.fontDict)
        return false;

    const CreatedPdfFont created =
        CreatePdfFont(document_, record.fontDict, style.vertical ? "Identity-V"_atom : "Identity-H"_atom);
    if (!created.font)
        return false;
    // The kind is set only once the font exists, so a failed attempt does not pass for a found
    // face when the next fallback is tried.
    record.kind = PdfFontKind::FontEngine;
    record.pdfFont = created.font;
    record.composite = created.composite;
    ComputeCapScale(record);
    // The second font serves the turned wide characters of an "@" face. The Identity encodings
    // take two-byte codes, so a simple font gets none. If it cannot be created, the face still
    // counts as found.
    if (record.composite && record.verticalFace)
        record.verticalPdfFont = CreatePdfFont(document_, record.fontDict, "Identity-V"_atom).font;
    return true;
}

const FontCacheEntry* TextMeasureHelper::FindOrLoadShxFont(std::u16string_view fileName) {
    auto entry = fontCache_.find(fileName);
    if (entry == fontCache_.end()) {
        // The empty entry goes in before the search, so a file that the host does not find is not
        // looked for again.
        entry = fontCache_.emplace(fileName, std::nullopt).first;
        const auto path = acdbHostApplicationServices()->findFile(
            fileName, AcDbHostApplicationServices::kCompiledShapeFile);
        // One that cannot be read stays, to tell why.
        if (path)
            entry->second.emplace().load(*path);
    }
    // An empty entry means that no file was found, and kNone that the file could not be read.
    // Callers get null for both, and whyMissing tells them apart.
    return entry->second && entry->second->kind() != ShxFontKind::kNone ? &*entry->second : nullptr;
}

} // namespace sheetwright

/*
 * Turns fontconfig's patterns, of the installed fonts or of the files in one folder, into a list
 * of faces that can be embedded. Both ways meet in describeAll, which drops unusable patterns and
 * sorts the plainest faces first, so that a search that takes the first match prefers Regular to
 * Light. The patterns stay with fontconfig or with a temporary set, so a description must hold on
 * to what it needs itself. The last two functions set up the leak checker.
 */
#include "runtime/engines/faces/FaceList.h"

#include "runtime/system/ScopeExit.h"
#include "runtime/system/Text.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <tuple>

namespace sheetwright::faces {
namespace {

// Null when the pattern has no such value at that position. The text belongs to the pattern.
const char* textOf(const FcPattern* pattern, const char* property, int position = 0) {
    FcChar8* text = nullptr;
    FcPatternGetString(pattern, property, position, &text);
    return reinterpret_cast<const char*>(text);
}

int numberOf(const FcPattern* pattern, const char* property, int otherwise) {
    // A missing property leaves the variable as it was, so the caller's default is returned.
    FcPatternGetInteger(pattern, property, 0, &otherwise);
    return otherwise;
}

bool isSet(const FcPattern* pattern, const char* property) {
    FcBool value = FcFalse;
    FcPatternGetBool(pattern, property, 0, &value);
    return value;
}

/// Of a variable font only the default instance can be embedded as it is.
bool isUsable(const FcPattern* pattern) {
    constexpr int kFirstNamedInstance = 0x10000;
    // describe relies on the file and the family being there. fontconfig puts the number of a
    // named instance in the upper 16 bits of the index: 2 is the third face of a collection,
    // 0x10000 the first instance of face 0.
    return textOf(pattern, FC_FILE) && textOf(pattern, FC_FAMILY) && isSet(pattern, FC_OUTLINE) &&
           !isSet(pattern, FC_COLOR) && !isSet(pattern, FC_VARIABLE) &&
           numberOf(pattern, FC_INDEX, 0) < kFirstNamedInstance;
}

ListedFace describe(const FcPattern* pattern) {
    ListedFace face{.path = textOf(pattern, FC_FILE), .index = numberOf(pattern, FC_INDEX, 0)};
    for (int position = 0; const char* family = textOf(pattern, FC_FAMILY, position); ++position)
        face.families.push_back(fromUtf8(family));
    if (const char* name = textOf(pattern, FC_POSTSCRIPT_NAME))
        face.postScriptName = name;

    const int weight = numberOf(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
    face.bold = weight >= FC_WEIGHT_DEMIBOLD;
    face.italic = numberOf(pattern, FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN;
    // The distance from plain Regular or Bold at normal width: Light (50 against 80) gets 30,
    // Demibold (180 against 200) gets 20, and a condensed Regular (75 against 100) gets 25.
    face.oddity = std::abs(weight - (face.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR)) +
                  std::abs(numberOf(pattern, FC_WIDTH, FC_WIDTH_NORMAL) - FC_WIDTH_NORMAL);

    FcCharSet* characters = nullptr;
    // The set belongs to the pattern. FcCharSetCopy adds a reference, which keeps it alive after
    // the pattern is destroyed.
    if (FcPatternGetCharSet(pattern, FC_CHARSET, 0, &characters) == FcResultMatch)
        face.characters.reset(FcCharSetCopy(characters), FcCharSetDestroy);
    return face;
}

std::vector<ListedFace> describeAll(const FcFontSet* set) {
    std::vector<ListedFace> faces;
    if (!set)
        return faces;
    for (const FcPattern* pattern : std::span(set->fonts, static_cast<std::size_t>(set->nfont)))
        if (isUsable(pattern))
            faces.push_back(describe(pattern));
    // Path and index settle ties, so the order does not hang on how a folder happens to be read.
    std::ranges::sort(faces, {}, [](const ListedFace& f) { return std::tie(f.oddity, f.path, f.index); });
    return faces;
}

bool isFontFile(const std::filesystem::path& path) {
    const std::u16string extension = toLower(fromUtf8(path.extension().native()));
    return extension == u".ttf" || extension == u".ttc" || extension == u".otf";
}

} // namespace

bool ListedFace::has(char32_t character) const {
    return characters && FcCharSetHasChar(characters.get(), character);
}

std::vector<ListedFace> listInstalledFaces() {
    // This set belongs to fontconfig's configuration and must not be destroyed here.
    return describeAll(FcConfigGetFonts(nullptr, FcSetSystem));
}

std::vector<ListedFace> listFacesIn(const std::string& folder) {
    constexpr unsigned kAllFaces = ~0U;
    FcFontSet* set = FcFontSetCreate();
    const ScopeExit destroy([set] { FcFontSetDestroy(set); });

    std::error_code error;
    // Errors go into the code instead of being thrown: a folder that cannot be opened gives an
    // empty list.
    for (std::filesystem::directory_iterator entry(folder, error), end; entry != end; entry.increment(error))
        if (isFontFile(entry->path()) && entry->is_regular_file(error))
            FcFreeTypeQueryAll(reinterpret_cast<const FcChar8*>(entry->path().c_str()), kAllFaces, nullptr,
                               nullptr, set);
    return describeAll(set);
}

} // namespace sheetwright::faces

// The leak checker cannot follow the offsets by which fontconfig holds on to parts of its configuration.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so";
}

// Keeps the checker from printing the suppressions it has matched.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/*
 * Finds the script of a character with HarfBuzz's Unicode functions and turns it into an English
 * name from a table. Scripts that the table lacks fall back to their ISO 15924 code, so a real
 * script still gets some name.
 */
#include "runtime/engines/faces/Scripts.h"

#include <hb.h>

#include <string_view>
#include <utility>

namespace sheetwright {
namespace {

// Searched from start to end, so the order carries no meaning and a new script can go anywhere.
constexpr std::pair<hb_script_t, std::string_view> kNames[] = {
    {HB_SCRIPT_ARABIC, "Arabic"},       {HB_SCRIPT_ARMENIAN, "Armenian"},
    {HB_SCRIPT_BALINESE, "Balinese"},   {HB_SCRIPT_BENGALI, "Bengali"},
    {HB_SCRIPT_BOPOMOFO, "Bopomofo"},   {HB_SCRIPT_CHEROKEE, "Cherokee"},
    {HB_SCRIPT_CYRILLIC, "Cyrillic"},   {HB_SCRIPT_DEVANAGARI, "Devanagari"},
    {HB_SCRIPT_ETHIOPIC, "Ethiopic"},   {HB_SCRIPT_GEORGIAN, "Georgian"},
    {HB_SCRIPT_GREEK, "Greek"},         {HB_SCRIPT_GUJARATI, "Gujarati"},
    {HB_SCRIPT_GURMUKHI, "Gurmukhi"},   {HB_SCRIPT_HAN, "Han"},
    {HB_SCRIPT_HANGUL, "Hangul"},       {HB_SCRIPT_HEBREW, "Hebrew"},
    {HB_SCRIPT_HIRAGANA, "Hiragana"},   {HB_SCRIPT_JAVANESE, "Javanese"},
    {HB_SCRIPT_KANNADA, "Kannada"},     {HB_SCRIPT_KATAKANA, "Katakana"},
    {HB_SCRIPT_KHMER, "Khmer"},         {HB_SCRIPT_LAO, "Lao"},
    {HB_SCRIPT_LATIN, "Latin"},         {HB_SCRIPT_MALAYALAM, "Malayalam"},
    {HB_SCRIPT_MONGOLIAN, "Mongolian"}, {HB_SCRIPT_MYANMAR, "Myanmar"},
    {HB_SCRIPT_ORIYA, "Oriya"},         {HB_SCRIPT_SINHALA, "Sinhala"},
    {HB_SCRIPT_SUNDANESE, "Sundanese"}, {HB_SCRIPT_SYRIAC, "Syriac"},
    {HB_SCRIPT_TAMIL, "Tamil"},         {HB_SCRIPT_TELUGU, "Telugu"},
    {HB_SCRIPT_THAANA, "Thaana"},       {HB_SCRIPT_THAI, "Thai"},
    {HB_SCRIPT_TIBETAN, "Tibetan"},     {HB_SCRIPT_TIFINAGH, "Tifinagh"},
};

} // namespace

std::string scriptNameOf(char32_t character) {
    const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), character);
    // Inherited covers combining marks, such as U+0301, which take the script of the letter before
    // them. Unknown covers unassigned characters.
    if (script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN)
        return {};
    for (const auto& [known, name] : kNames)
        if (known == script)
            return std::string(name);
    // hb_tag_to_string writes four letters and no terminator; the fifth byte, zero from the start,
    // ends the string. Coptic, for example, comes out as "Copt".
    char tag[5] = {};
    hb_tag_to_string(hb_script_to_iso15924_tag(script), tag);
    return tag;
}

} // namespace sheetwright

// The procedures of the colour engine, which knows the ICC profiles.
#pragma once

#include "runtime/engines/api/Procedure.h"

#include <cstdint>

namespace sheetwright {

struct TinctProfileList;
struct TinctProfile;
struct TinctString;

/// Like the list codes, four characters in a word.
enum class TinctCode : std::uint32_t {
    Ok = 0,
    General = 0x67656E20,      // 'gen '
    BadParameter = 0x7061726D, // 'parm'
    NotFound = 0x666E6620,     // 'fnf '
};

enum class TinctListCode : std::uint32_t { StandardRgb = 0x72537464 }; // 'rStd'

} // namespace sheetwright

namespace sheetwright::tinct {

inline constexpr Procedure<TinctCode(TinctProfileList**, TinctListCode)> MakeProfileList{
    "Tinct_MakeProfileListProc2"};
inline constexpr Procedure<TinctCode(TinctProfileList*)> UnReferenceProfileList{
    "Tinct_UnReferenceProfileListProc2"};
inline constexpr Procedure<TinctCode(TinctProfileList*, std::uint32_t* count)> ProfileListCount{
    "Tinct_ProfileListCountProc2"};
inline constexpr Procedure<TinctCode(TinctProfileList*, std::uint32_t index, TinctString**)>
    ProfileListItemDescription{"Tinct_ProfileListItemDescriptionProc2"};

inline constexpr Procedure<TinctCode(TinctProfile**, TinctString* description)> ProfileFromDescription{
    "Tinct_ProfileFromDescriptionProc2"};
inline constexpr Procedure<TinctCode(TinctProfile*)> UnReferenceProfile{"Tinct_UnReferenceProfileProc2"};
inline constexpr Procedure<TinctCode(TinctProfile*, std::uint32_t* size)> ProfileSize{
    "Tinct_ProfileSizeProc2"};
inline constexpr Procedure<TinctCode(TinctProfile*, void* data)> ProfileData{"Tinct_ProfileDataProc2"};

inline constexpr Procedure<TinctCode(TinctString*)> UnReferenceString{"Tinct_UnReferenceStringProc2"};
/// The length counts the terminating zero. Without a buffer only the length is given.
inline constexpr Procedure<TinctCode(TinctString*, char* buffer, std::uint32_t* length,
                                     std::uint32_t capacity)>
    StringASCII{"Tinct_StringASCIIProc2"};

} // namespace sheetwright::tinct

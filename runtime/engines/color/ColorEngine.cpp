/*
 * Finds the sRGB profiles installed on the system and offers them through procedures that return a
 * TinctCode and write their answer through a pointer. A caller makes a list, picks a description
 * from it, turns that description into a profile, then asks for the size before fetching the
 * bytes. The files are read again for each list and each profile sought, so a profile does not
 * depend on the list it was chosen from. Files that are absent or do not fit are passed over, so a
 * list can be empty.
 */
#include "runtime/engines/color/ColorEngine.h"

#include "runtime/engines/api/TinctProcedures.h"
#include "runtime/engines/base/Counted.h"
#include "runtime/system/files/Files.h"

#include <lcms2.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace sheetwright {
namespace engines {

struct IccProfile {
    std::string description;
    std::string data;
};

} // namespace engines

struct TinctProfileList : engines::Counted {
    std::vector<engines::IccProfile> profiles;
};

struct TinctProfile : engines::Counted {
    std::string data;
};

struct TinctString : engines::Counted {
    std::string text;
};

namespace engines {
namespace {

constexpr const char* kStandardRgbFiles[] = {"/usr/share/color/icc/sRGB.icc",
                                             "/usr/local/share/color/icc/sRGB.icc"};

/// Nothing unless the file holds an RGB profile of version 2.
std::optional<IccProfile> readRgbProfile(const char* path) {
    std::string data;
    try {
        data = readFile(path);
    } catch (const FileError&) {
        return std::nullopt;
    }
    const std::unique_ptr<void, decltype(&cmsCloseProfile)> profile(
        cmsOpenProfileFromMem(data.data(), static_cast<cmsUInt32Number>(data.size())), cmsCloseProfile);
    // The null test comes first because the other two calls read the opened profile. Version 2.1
    // passes, version 4.3 does not.
    if (!profile || cmsGetColorSpace(profile.get()) != cmsSigRgbData ||
        cmsGetProfileVersion(profile.get()) >= 3)
        return std::nullopt;

    // Filled with zeros, so it reads as an empty string if nothing is written. A description of
    // more than 255 characters is cut to leave room for the closing zero.
    std::array<char, 256> description{};
    cmsGetProfileInfoASCII(profile.get(), cmsInfoDescription, "en", "US", description.data(),
                           description.size());
    return IccProfile{description.data(), std::move(data)};
}

std::vector<IccProfile> standardRgbProfiles() {
    std::vector<IccProfile> profiles;
    for (const char* path : kStandardRgbFiles)
        if (auto profile = readRgbProfile(path))
            profiles.push_back(std::move(*profile));
    return profiles;
}

TinctCode makeProfileList(TinctProfileList** list, TinctListCode code) {
    if (code != TinctListCode::StandardRgb)
        return TinctCode::BadParameter;
    *list = referenced(create<TinctProfileList>());
    (*list)->profiles = standardRgbProfiles();
    return TinctCode::Ok;
}

TinctCode profileListCount(TinctProfileList* list, std::uint32_t* count) {
    *count = static_cast<std::uint32_t>(list->profiles.size());
    return TinctCode::Ok;
}

TinctCode itemDescription(TinctProfileList* list, std::uint32_t index, TinctString** description) {
    if (index >= list->profiles.size())
        return TinctCode::NotFound;
    *description = referenced(create<TinctString>());
    (*description)->text = list->profiles[index].description;
    return TinctCode::Ok;
}

TinctCode profileFromDescription(TinctProfile** profile, TinctString* description) {
    std::vector<IccProfile> profiles = standardRgbProfiles();
    // The description is the key: if both files bear the same one, the file listed first in
    // kStandardRgbFiles wins.
    const auto found = std::ranges::find(profiles, description->text, &IccProfile::description);
    if (found == profiles.end())
        return TinctCode::NotFound;
    *profile = referenced(create<TinctProfile>());
    (*profile)->data = std::move(found->data);
    return TinctCode::Ok;
}

TinctCode profileSize(TinctProfile* profile, std::uint32_t* size) {
    *size = static_cast<std::uint32_t>(profile->data.size());
    return TinctCode::Ok;
}

// No capacity is passed, so the caller's buffer must hold at least the number of bytes that
// profileSize gives.
TinctCode profileData(TinctProfile* profile, void* data) {
    std::ranges::copy(profile->data, static_cast<char*>(data));
    return TinctCode::Ok;
}

// The length counts the closing zero: "sRGB" gives 5. It is set before the capacity is compared,
// so a caller whose buffer is too small still learns what it needs.
TinctCode stringAscii(TinctString* string, char* buffer, std::uint32_t* length, std::uint32_t capacity) {
    *length = static_cast<std::uint32_t>(string->text.size() + 1);
    if (*length > capacity)
        return TinctCode::BadParameter;
    if (buffer)
        std::copy_n(string->text.c_str(), *length, buffer);
    return TinctCode::Ok;
}

template <class T>
TinctCode unReference(T* object) {
    release(object);
    return TinctCode::Ok;
}

} // namespace

std::span<const Implementation> colorProcedures() {
    // Static because the returned span only points at the table, which offerInterfaces needs to
    // stay valid. Implementation's constructor takes a function only in the type its procedure
    // declares, so a wrong signature does not compile.
    static const Implementation procedures[] = {
        {tinct::MakeProfileList, makeProfileList},
        {tinct::UnReferenceProfileList, unReference<TinctProfileList>},
        {tinct::ProfileListCount, profileListCount},
        {tinct::ProfileListItemDescription, itemDescription},
        {tinct::ProfileFromDescription, profileFromDescription},
        {tinct::UnReferenceProfile, unReference<TinctProfile>},
        {tinct::ProfileSize, profileSize},
        {tinct::ProfileData, profileData},
        {tinct::UnReferenceString, unReference<TinctString>},
        {tinct::StringASCII, stringAscii},
    };
    return procedures;
}

} // namespace engines
} // namespace sheetwright

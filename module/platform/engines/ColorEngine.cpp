#include "module/platform/engines/ColorEngine.h"

#include "module/platform/engines/BrikError.h"
#include "module/platform/engines/BrikMemory.h"
#include "module/platform/engines/interfaces/TinctInterface.h"
#include "runtime/engines/api/TinctProcedures.h"

#include <limits>

namespace sheetwright {
namespace {

void require(bool succeeded) {
    if (!succeeded)
        throw ZephException("the colour engine has no standard RGB profile");
}

template <const auto& procedure, class... Arguments>
void callTinct(Arguments... arguments) {
    EnsureTinctInitialized();
    require(TinctInterface2.slot<procedure>()(arguments...) == TinctCode::Ok);
}

/// A reference that a procedure fills in.
template <class T, const auto& unReference>
struct TinctHolder {
    TinctHolder() = default;
    TinctHolder(const TinctHolder&) = delete;
    TinctHolder& operator=(const TinctHolder&) = delete;
    ~TinctHolder() {
        if (object)
            TinctInterface2.callIfBound<unReference>(object);
    }

    T* object = nullptr;
};

std::string dataOf(TinctProfile* profile) {
    std::uint32_t size = 0;
    callTinct<tinct::ProfileSize>(profile, &size);
    require(size != 0);
    const BrikMemoryBlock data(size);
    callTinct<tinct::ProfileData>(profile, data.as<char>().data());
    return {data.as<char>().data(), size};
}

std::string textOf(TinctString* string) {
    std::uint32_t length = 0;
    callTinct<tinct::StringASCII>(string, nullptr, &length, std::numeric_limits<std::uint32_t>::max());
    require(length != 0);
    const BrikMemoryBlock block(length);
    const std::span<char> text = block.as<char>();
    callTinct<tinct::StringASCII>(string, text.data(), &length, length);
    return {text.data(), text.size() - 1};
}

} // namespace

void EnsureTinctInitialized() {
    if (!TinctInterface2.wasBound() && !TinctInterface2.get())
        throw ZephException("couldn't init CTinct");
}

ColorProfile ReadStandardRgbProfile() {
    TinctHolder<TinctProfileList, tinct::UnReferenceProfileList> list;
    callTinct<tinct::MakeProfileList>(&list.object, TinctListCode::StandardRgb);
    std::uint32_t count = 0;
    callTinct<tinct::ProfileListCount>(list.object, &count);
    require(count != 0);

    TinctHolder<TinctString, tinct::UnReferenceString> description;
    callTinct<tinct::ProfileListItemDescription>(list.object, 0U, &description.object);
    TinctHolder<TinctProfile, tinct::UnReferenceProfile> profile;
    callTinct<tinct::ProfileFromDescription>(&profile.object, description.object);
    return {textOf(description.object), dataOf(profile.object)};
}

} // namespace sheetwright

/*
 * Writes resource names as operands and enters a resource in the dictionary when it is first
 * named. A table by object number keeps the finished text, so later uses need only a lookup and a
 * copy. Font object 12, for example, is written as "/f12 ".
 */
#include "runtime/folium/writer/ResourceNames.h"

#include "runtime/folium/writer/OperatorBuffer.h"

#include <algorithm>
#include <string>

namespace sheetwright::folium {

namespace {

struct Category {
    const char* key;
    const char* namePrefix;
};

// In the order of ResourceKind.
constexpr Category kCategories[] = {{"/ColorSpace", "/c"}, {"/ExtGState", "/g"},  {"/Font", "/f"},
                                    {"/Pattern", "/p"},    {"/Properties", "/m"}, {"/Shading", "/s"},
                                    {"/XObject", "/x"}};

} // namespace

OperatorBuffer& ResourceNames::name(ResourceKind kind, const Node& resource) {
    const int number = resource.getObjectID();
    const auto index = static_cast<std::size_t>(number);
    // Doubling keeps growth rare, and index + 1 covers a jump: object 40 makes an empty table 41
    // long.
    if (index >= entered_.size())
        entered_.resize(std::max(2 * entered_.size(), index + 1));
    Spelled& spelled = entered_[index];
    if (spelled.size == 0)
        spelled = enter(kind, resource, number);
    return out_.raw({spelled.text.data(), spelled.size});
}

ResourceNames::Spelled ResourceNames::enter(ResourceKind kind, const Node& resource, int number) {
    const Category& category = kCategories[static_cast<std::size_t>(kind)];
    const std::string name = category.namePrefix + std::to_string(number);
    dictUnder(resources_, category.key).replaceKey(name, resource);
    Spelled spelled;
    // Two characters of prefix, at most ten digits and the space make 13, which fit in the 15 of
    // the text.
    char* const end = std::copy(name.begin(), name.end(), spelled.text.begin());
    *end = ' ';
    spelled.size = static_cast<std::uint8_t>(end + 1 - spelled.text.data());
    return spelled;
}

} // namespace sheetwright::folium

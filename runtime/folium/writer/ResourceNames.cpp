#include "runtime/folium/writer/ResourceNames.h"

#include "runtime/folium/writer/OperatorBuffer.h"

#include <algorithm>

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
    const Category& category = kCategories[static_cast<std::size_t>(kind)];
    const int number = resource.getObjectID();
    const auto index = static_cast<std::size_t>(number);
    if (index >= entered_.size())
        entered_.resize(std::max(2 * entered_.size(), index + 1));
    if (!entered_[index]) {
        entered_[index] = true;
        dictUnder(resources_, category.key)
            .replaceKey(category.namePrefix + std::to_string(number), resource);
    }
    return out_.raw(category.namePrefix).integer(number);
}

} // namespace sheetwright::folium

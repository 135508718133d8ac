#include "runtime/folium/writer/ResourceNames.h"

#include "runtime/folium/writer/OperatorBuffer.h"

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
    if (entered_.insert(number).second)
        dictUnder(resources_, category.key)
            .replaceKey(category.namePrefix + std::to_string(number), resource);
    return out_.raw(category.namePrefix).integer(number);
}

} // namespace sheetwright::folium

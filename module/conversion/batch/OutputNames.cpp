#include "module/conversion/batch/OutputNames.h"

#include "runtime/system/files/Path.h"

namespace sheetwright {

std::u16string NumberedName(std::u16string_view name, int number) {
    return std::u16string(name) + (number == 1 ? u"" : fromUtf8(" " + std::to_string(number)));
}

std::u16string OutputNames::claim(std::u16string_view stem) {
    auto [entry, isFree] = taken_.emplace(PathCanonicalizeW(stem), 1);
    while (!isFree)
        isFree = taken_.emplace(NumberedName(entry->first, ++entry->second), 1).second;
    return NumberedName(stem, entry->second);
}

} // namespace sheetwright

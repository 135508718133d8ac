#include "module/platform/engines/binding/ProcedureList.h"

#include <algorithm>

namespace sheetwright {
namespace {

constexpr std::string_view kSpace = " \n";

std::string exportedName(std::string_view form, std::string_view shortName) {
    std::string name(form);
    if (const auto star = name.find('*'); star != name.npos)
        name.replace(star, 1, shortName);
    return name;
}

} // namespace

std::vector<ProcNamePair> ExpandProcedureList(std::string_view list) {
    std::vector<ProcNamePair> pairs;
    std::string_view usualForm = "*";
    for (auto start = list.find_first_not_of(kSpace); start != list.npos;) {
        const auto end = std::min(list.find_first_of(kSpace, start), list.size());
        const std::string_view word = list.substr(start, end - start);
        start = list.find_first_not_of(kSpace, end);

        if (word.ends_with(':')) {
            usualForm = word.substr(0, word.size() - 1);
            continue;
        }
        const auto equals = word.find('=');
        const std::string_view shortName = word.substr(0, equals);
        const std::string_view form = equals == word.npos ? usualForm : word.substr(equals + 1);
        pairs.push_back({std::string(shortName), exportedName(form, shortName)});
    }
    return pairs;
}

} // namespace sheetwright

// The procedures of an interface, in slot order, written as one text of words:
//
//     Brik*Proc: NewError AddRef=BrikErrorAddRefProcV2 Release=BrikError*Proc
//
// A word that ends in a colon says how the following procedures are exported, with the star for the short
// name. Any other word is a short name, with its own form after an equals sign if it is an exception.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sheetwright {

struct ProcNamePair {
    std::string shortName;
    std::string procName;
};

std::vector<ProcNamePair> ExpandProcedureList(std::string_view list);

} // namespace sheetwright

#include "module/platform/engines/binding/InterfaceTable.h"

#include "module/platform/engines/BrikContext.h"
#include "module/platform/engines/binding/ProcedureList.h"
#include "runtime/system/Check.h"

#include <algorithm>
#include <utility>

namespace sheetwright {
namespace {

InterfaceTable* tablesInUse = nullptr;

std::size_t indexIn(std::string_view list, std::string ProcNamePair::*column, std::string_view name) {
    const std::vector<ProcNamePair> pairs = ExpandProcedureList(list);
    const auto found = std::ranges::find(pairs, name, column);
    SHEETWRIGHT_CHECK(found != pairs.end());
    return static_cast<std::size_t>(found - pairs.begin());
}

} // namespace

bool BindInterfaceTable(std::span<const ProcNamePair> pairs, const char* interfaceName,
                        std::span<AnyProcedure> slots) {
    SHEETWRIGHT_CHECK(pairs.size() <= slots.size());
    for (std::size_t i = pairs.size(); i-- > 0;) {
        slots[i] = LookupProc(interfaceName, pairs[i].shortName.c_str(), pairs[i].procName.c_str());
        if (!slots[i])
            return false;
    }
    return true;
}

void ForgetInterfaceTables() {
    for (InterfaceTable* table = tablesInUse; table; table = table->nextInUse_) {
        table->generation_ = 0;
        table->slots_ = {};
    }
}

bool InterfaceTable::bind() {
    if (!std::exchange(inUse_, true))
        nextInUse_ = std::exchange(tablesInUse, this);
    if (!BindInterfaceTable(ExpandProcedureList(list_), name_, slots_))
        return false;
    generation_ = *MakerLibraryGeneration;
    return true;
}

std::size_t InterfaceTable::indexOfExport(std::string_view procName) const {
    return indexIn(list_, &ProcNamePair::procName, procName);
}

std::size_t InterfaceTable::indexOfShortName(std::string_view shortName) const {
    return indexIn(list_, &ProcNamePair::shortName, shortName);
}

} // namespace sheetwright

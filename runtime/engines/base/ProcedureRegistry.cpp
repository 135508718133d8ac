#include "runtime/engines/base/ProcedureRegistry.h"

#include "runtime/engines/base/ComponentLibrary.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace sheetwright::engines {
namespace {

std::map<std::string_view, std::span<const Implementation>> offered;
std::uint32_t withdrawals = 1;

BrikError* unsupportedProcedure() {
    return unsupportedError();
}

} // namespace

BrikError* unsupportedError() {
    return newError("unsupported procedure", "Brik", 0);
}

void throwUnsupported(std::string_view procedureName) {
    throw std::logic_error(fmt::format("the engines do not implement {}", procedureName));
}

void offerInterfaces(std::string_view library, std::span<const Implementation> procedures) {
    offered[library] = procedures;
}

void withdrawInterfaces(std::string_view library) {
    withdrawals += static_cast<std::uint32_t>(offered.erase(library));
}

bool isOffered(std::string_view library) {
    return offered.contains(library);
}

AnyProcedure lookUpProcedure(const char* interfaceName, const char*, const char* procName) {
    for (const auto& [library, procedures] : offered) {
        if (!std::string_view(interfaceName).starts_with(library))
            continue;
        const auto found = std::ranges::find(procedures, std::string_view(procName), &Implementation::name);
        return found != procedures.end() ? found->address
                                         : reinterpret_cast<AnyProcedure>(&unsupportedProcedure);
    }
    return nullptr;
}

const std::uint32_t* unregisterCount() {
    return &withdrawals;
}

} // namespace sheetwright::engines

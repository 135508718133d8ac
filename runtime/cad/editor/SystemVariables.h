// System variables by name: the working drawing's header variables, and the editor's own, which last as long
// as the host runs. Also the host's environment settings.
#pragma once

#include "runtime/cad/rx/Resbuf.h"

#include <optional>
#include <string>
#include <string_view>

namespace sheetwright {

class AcDbPlotSettings;

/// Nothing for an unknown variable.
std::optional<Resbuf> acedGetVar(std::u16string_view name);

/// False for a variable that is unknown or cannot be set.
bool acedSetVar(std::u16string_view name, const Resbuf::Value& value);

/// Empty for a setting that was never made.
std::u16string acedGetEnv(std::u16string_view name);
void acedSetEnv(std::u16string_view name, std::u16string value);

/// Gives the editor's variables and the environment their first values.
void resetSystemVariables();

/// In millimetres: the pen of whatever has no line weight of its own. It is LWDEFAULT unless the page has
/// another.
double defaultLineWeightOf(const AcDbPlotSettings& page);

/// Gives a variable another value until the scope ends. One that has the value already is not written at all.
class [[nodiscard]] ScopedSystemVariable {
public:
    ScopedSystemVariable(std::u16string_view name, const Resbuf::Value& value);
    ScopedSystemVariable(const ScopedSystemVariable&) = delete;
    ScopedSystemVariable& operator=(const ScopedSystemVariable&) = delete;
    ~ScopedSystemVariable();

private:
    std::u16string name_;
    std::optional<Resbuf> previous_;
};

} // namespace sheetwright

// The host's command line on standard input.
#pragma once

#include "runtime/cad/editor/CommandLine.h"

namespace sheetwright {

/// Runs each line until the input ends or a command is cancelled, and gives the worst outcome.
CommandOutcome runConsole();

} // namespace sheetwright

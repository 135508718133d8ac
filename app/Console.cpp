/*
 * Passes standard input to the host line by line, and prompts only at a terminal, on standard
 * error, which keeps the prompt out of a redirected standard output.
 */
#include "app/Console.h"

#include "runtime/system/Diagnostics.h"
#include "runtime/system/Text.h"
#include "runtime/ui/dialogs/Terminal.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace sheetwright {

CommandOutcome runConsole() {
    const bool isTyped = ::isatty(STDIN_FILENO);
    CommandOutcome worst = CommandOutcome::Succeeded;
    while (worst != CommandOutcome::Cancelled) {
        if (isTyped)
            std::fputs("Command: ", stderr);
        const auto line = ui::readLine(stdin);
        if (!line)
            break;
        // Taking the maximum relies on worse outcomes having greater values.
        worst = std::max(worst, runCommandLine(fromUtf8(*line)));
        flushWarnings();
    }
    if (isTyped)
        ui::say("");
    return worst;
}

} // namespace sheetwright

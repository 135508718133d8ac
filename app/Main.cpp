/*
 * Carries one request from the arguments to the exit status. Signal handling is set up before
 * anything is parsed; then the runtime starts, the drawing is opened if there is one, and the
 * console or a single command runs. Exceptions from these steps are reported in main, where wrong
 * usage gets a status of its own.
 */
#include "app/CommandLine.h"
#include "app/Console.h"
#include "app/Runtime.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/process/Termination.h"

#include <cstdlib>
#include <new>

namespace sheetwright {
namespace {

constexpr int kUsageExitStatus = 2;

int run(const Request& request) {
    // Declared before the runtime and so destroyed after it: the work begun below lasts until the
    // runtime is gone.
    std::optional<CancellableWork> closing;
    const Runtime runtime(request.options);
    if (request.drawing)
        runtime.openDrawing(*request.drawing);
    const CommandOutcome outcome = request.command.empty() ? runConsole() : runCommandLine(request.command);
    runtime.endWithTheProcess();
    // Closing a large drawing takes a moment, in which Ctrl-C has nothing left to cancel.
    closing.emplace();
    if (outcome == CommandOutcome::Cancelled)
        return kCancelledExitStatus;
    return outcome == CommandOutcome::Succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace sheetwright

int main(int count, char** arguments) {
    using namespace sheetwright;
    handleTerminationSignals();
    try {
        const std::optional<Request> request = parseCommandLine(count, arguments);
        return request ? run(*request) : EXIT_SUCCESS;
    } catch (const ui::UsageError& error) {
        reportError(std::string(error.what()) + " (see --help)");
        return kUsageExitStatus;
    } catch (const std::bad_alloc&) {
        reportError("out of memory");
    } catch (const std::exception& error) {
        reportError(error.what());
    }
    return EXIT_FAILURE;
}

/*
 * Carries a failure from the library's insides to its callers. `fail` throws a code with a
 * message; a table entry catches what leaves its operation and calls `raiseCurrentException`,
 * which throws it again to learn its type and passes code and text to `raiseError`.
 */
#include "runtime/folium/core/Failure.h"

#include "runtime/folium/core/Frames.h"
#include "runtime/system/files/Files.h"

#include <new>
#include <stdexcept>

namespace sheetwright::folium {

namespace {

struct Failure : std::runtime_error {
    Failure(ErrorCode failureCode, const std::string& message)
        : std::runtime_error(message), code(failureCode) {}

    ErrorCode code;
};

} // namespace

void fail(ErrorCode code, const std::string& message) {
    throw Failure(code, message);
}

void raiseCurrentException() {
    try {
        // Valid only inside a handler: with no exception in hand, a bare throw ends the program.
        // The handler for std::exception has to come last, or it would take a `Failure` and lose
        // its code.
        throw;
    } catch (const Failure& failure) {
        raiseError(failure.code, failure.what());
    } catch (const FileError& error) {
        raiseError(ErrorCode::File, error.what());
    } catch (const std::bad_alloc&) {
        raiseError(ErrorCode::OutOfMemory, "out of memory");
    } catch (const std::exception& error) {
        raiseError(ErrorCode::BadDocument, error.what());
    }
}

} // namespace sheetwright::folium

// The real engines, started in a context whose lookups a test can watch and alter.
#pragma once

#include "module/platform/engines/BrikContext.h"
#include "runtime/engines/EngineLibraries.h"
#include "runtime/system/process/Library.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace sheetwright::test {

// Brik has to start first, because the lookup it returns is what the other three engines are
// started with, and it shuts down last. Starting the engines does not bind the client: a test does
// that with join(), after it has set its replacements.
class EngineFixture : public testing::Test {
protected:
    template <class Function>
    static Function* exportOf(std::u16string_view library, std::string_view name) {
        return Library::load(library).find<Function>(name);
    }

    EngineFixture() {
        engines::registerLibraries();
        // The maps are static and would otherwise carry entries over from the previous test.
        replaced.clear();
        lookups.clear();
        realLookup = exportOf<BrikInitializeFn>(u"Brik.DLL", "BrikInitialize4")({}, 1);
        exportOf<EngineInitializeFn>(u"Tinct.DLL", "TinctInitialize")(realLookup);
        exportOf<GrafelInitializeFn>(u"Grafel.DLL", "GrafelInitialize")(realLookup, 0);
        exportOf<TyphInitFn>(u"Typhon.DLL", "TyphInit")(realLookup, {});
    }

    ~EngineFixture() override {
        exportOf<EngineTerminateFn>(u"Typhon.DLL", "TyphCleanup")();
        exportOf<EngineTerminateFn>(u"Tinct.DLL", "TinctTerminate")();
        stopGraphicsLibrary();
        shutDown();
    }

    // Binds through lookUp() instead of the engines' own lookup, so that requests are counted and
    // can be altered.
    static bool join() { return BrikClientInit(lookUp); }
    static void shutDown() { BrikClientShutdown(exportOf<BrikTerminateFn>(u"Brik.DLL", "BrikTerminate")); }

    /// This changes the unregister count.
    static void stopGraphicsLibrary() { exportOf<EngineTerminateFn>(u"Grafel.DLL", "GrafelTerminate")(); }

    // The unary plus turns the lambda into a function pointer, which works only without captures.
    // Tests therefore keep their counters in static variables.
    template <class Lambda>
    static void replace(const std::string& procName, Lambda lambda) {
        replaced[procName] = reinterpret_cast<AnyProcedure>(+lambda);
    }

    // A null entry makes the procedure appear to be missing. A table that is already bound keeps
    // its old pointers.
    static inline std::map<std::string, AnyProcedure> replaced;
    static inline std::map<std::string, int> lookups; ///< by interface

private:
    static AnyProcedure lookUp(const char* interfaceName, const char* shortName, const char* procName) {
        // Counted before the replacements are consulted, so replaced procedures are included.
        ++lookups[interfaceName];
        const auto found = replaced.find(procName);
        return found != replaced.end() ? found->second : realLookup(interfaceName, shortName, procName);
    }

    static inline BrikGetProcFn realLookup = nullptr;
};

} // namespace sheetwright::test

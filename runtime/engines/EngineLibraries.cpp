#include "runtime/engines/EngineLibraries.h"

#include "runtime/engines/api/Exports.h"
#include "runtime/engines/base/ComponentLibrary.h"
#include "runtime/engines/color/ColorEngine.h"
#include "runtime/engines/font/FontEngine.h"
#include "runtime/system/process/Library.h"

namespace sheetwright::engines {
namespace {

// Each library's interfaces begin with its name.
constexpr char kBrik[] = "Brik";
constexpr char kTinct[] = "Tinct";
constexpr char kGrafel[] = "Grafel";
constexpr char kTyphon[] = "Typh";
constexpr char kJpx[] = "JpxKit";
constexpr char kRendering[] = "RNX";
constexpr char kUtilities[] = "Utils";

std::uint32_t clientCallCounter = 0;

BrikGetProcFn runningContext() {
    return isOffered(kBrik) ? lookUpProcedure : nullptr;
}

BrikGetProcFn startContext(const BrikStartValues&, std::uint32_t callCounter) {
    clientCallCounter = callCounter;
    offerInterfaces(kBrik, componentProcedures());
    return runningContext();
}

std::uint32_t endContext() {
    withdrawInterfaces(kBrik);
    return clientCallCounter;
}

/// An engine runs only inside a context of the component library.
int start(BrikGetProcFn context, const char* library, std::span<const Implementation> procedures = {}) {
    if (!context || !runningContext())
        return 0;
    offerInterfaces(library, procedures);
    return 1;
}

template <const char* library>
void stop() {
    withdrawInterfaces(library);
}

template <class Function>
LibraryExport entry(std::string_view name, Function* function) {
    return {name, function};
}

} // namespace

void registerLibraries() {
    registerBuiltInLibrary(u"Brik.DLL",
                           {entry<BrikInitializeFn>("BrikInitialize4", startContext),
                            entry<BrikTerminateFn>("BrikTerminate", endContext),
                            entry<BrikGetGetProcAddressFn>("BrikGetGetProcAddress", runningContext)});

    const auto startColor = [](BrikGetProcFn context) { return start(context, kTinct, colorProcedures()); };
    registerBuiltInLibrary(u"Tinct.DLL", {entry<EngineInitializeFn>("TinctInitialize", startColor),
                                          {"TinctTerminate", stop<kTinct>}});

    const auto startFonts = [](BrikGetProcFn context, const TyphInitParams&) {
        return start(context, kTyphon, fontProcedures());
    };
    registerBuiltInLibrary(u"Typhon.DLL",
                           {entry<TyphInitFn>("TyphInit", startFonts), {"TyphCleanup", stop<kTyphon>}});

    // Nothing calls the remaining four, so they only start and stop.
    const auto startGraphics = [](BrikGetProcFn context, std::uint32_t) { return start(context, kGrafel); };
    registerBuiltInLibrary(u"Grafel.DLL", {entry<GrafelInitializeFn>("GrafelInitialize", startGraphics),
                                           {"GrafelTerminate", stop<kGrafel>}});

    const auto startJpx = [](const JpxCallbackTable* callbacks) {
        return callbacks && start(runningContext(), kJpx) ? 0 : -1;
    };
    registerBuiltInLibrary(u"JpxKit.DLL",
                           {entry<JpxKitInitFn>("JpxKitInit", startJpx), {"JpxKitShutDown", stop<kJpx>}});

    const auto startRendering = [](BrikGetProcFn context) { return start(context, kRendering); };
    registerBuiltInLibrary(u"RNX.DLL", {entry<EngineInitializeFn>("RNX_Initialize", startRendering),
                                        {"RNX_Terminate", stop<kRendering>}});

    const auto startUtilities = [](BrikGetProcFn context) { return start(context, kUtilities); };
    registerBuiltInLibrary(u"BrikUtils.DLL",
                           {entry<EngineInitializeFn>("BrikUtilsInitialize", startUtilities),
                            {"BrikUtilsTerminate", stop<kUtilities>}});
}

} // namespace sheetwright::engines

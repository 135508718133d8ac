#include "module/platform/folium/MakerLibraries.h"

#include "module/platform/engines/BrikContext.h"
#include "module/platform/folium/JpxCallbacks.h"
#include "runtime/system/process/Library.h"

#include <exception>
#include <functional>
#include <vector>

namespace sheetwright {

namespace {

constexpr std::uint32_t kGrafelClientVersion = 0x41E45;

template <class Initialize, class Terminate = EngineTerminateFn>
struct MakerLibrary {
    void load(std::u16string_view folder, std::u16string_view fileName, std::string_view initializeName,
              std::string_view terminateName) {
        library = Library::load(std::u16string(folder) + u"\\x64\\" + std::u16string(fileName));
        initialize = library ? library.find<Initialize>(initializeName) : nullptr;
        terminate = library ? library.find<Terminate>(terminateName) : nullptr;
    }

    bool isComplete() const { return initialize && terminate; }

    Library library;
    Initialize* initialize = nullptr;
    Terminate* terminate = nullptr;
};

struct LoadedLibraries {
    MakerLibrary<EngineInitializeFn> tinct;
    MakerLibrary<GrafelInitializeFn> grafel;
    MakerLibrary<BrikInitializeFn, BrikTerminateFn> brik;
    MakerLibrary<EngineInitializeFn> brikUtils;
    MakerLibrary<TyphInitFn> typhon;
    MakerLibrary<JpxKitInitFn> jpxKit; // its entry points are optional
    MakerLibrary<EngineInitializeFn> rnx;
};

LoadedLibraries loaded;

// How to stop each thing that has started, in the order of starting.
std::vector<std::function<void()>> pendingStops;

bool noteStart(bool succeeded, std::function<void()> stop) {
    if (succeeded && stop)
        pendingStops.push_back(std::move(stop));
    return succeeded;
}

BrikGetProcFn runningContext() {
    auto* const find = loaded.brik.library.find<BrikGetGetProcAddressFn>("BrikGetGetProcAddress");
    return find ? find() : nullptr;
}

BrikGetProcFn joinLibraries(BrikGetProcFn context) {
    return noteStart(BrikClientInit(context), BrikClientTerminate) ? context : nullptr;
}

BrikGetProcFn startLibraries(const folium::FoliumInitData& initData) {
    const BrikGetProcFn context = StartDefaultBrikContext(loaded.brik.initialize);
    // The context may have started even though the module could not join it.
    noteStart(context || runningContext(), [] { BrikClientShutdown(loaded.brik.terminate); });

    const TyphInitParams fontParams{initData.systemFontCacheList, initData.unicodeFolder};
    const bool started =
        context && noteStart(loaded.tinct.initialize(context) != 0, loaded.tinct.terminate) &&
        noteStart(loaded.grafel.initialize(context, kGrafelClientVersion) != 0, loaded.grafel.terminate) &&
        (!loaded.jpxKit.initialize ||
         noteStart(loaded.jpxKit.initialize(&JpxCallbacks()) == 0, loaded.jpxKit.terminate)) &&
        noteStart(loaded.rnx.initialize(context) != 0, loaded.rnx.terminate) &&
        noteStart(loaded.typhon.initialize(context, fontParams) != 0, loaded.typhon.terminate);
    return started ? context : nullptr;
}

} // namespace

bool LoadMakerLibraries(std::u16string_view installFolder) {
    loaded.tinct.load(installFolder, u"Tinct.DLL", "TinctInitialize", "TinctTerminate");
    loaded.grafel.load(installFolder, u"Grafel.DLL", "GrafelInitialize", "GrafelTerminate");
    loaded.brik.load(installFolder, u"Brik.DLL", "BrikInitialize4", "BrikTerminate");
    loaded.brikUtils.load(installFolder, u"BrikUtils.DLL", "BrikUtilsInitialize", "BrikUtilsTerminate");
    loaded.typhon.load(installFolder, u"Typhon.DLL", "TyphInit", "TyphCleanup");
    loaded.jpxKit.load(installFolder, u"JpxKit.DLL", "JpxKitInit", "JpxKitShutDown");
    loaded.rnx.load(installFolder, u"RNX.DLL", "RNX_Initialize", "RNX_Terminate");

    const bool complete = loaded.tinct.isComplete() && loaded.grafel.isComplete() &&
                          loaded.brik.isComplete() && loaded.brikUtils.isComplete() &&
                          loaded.typhon.isComplete() && loaded.jpxKit.library && loaded.rnx.isComplete();
    if (!complete)
        UnloadMakerLibraries();
    return complete;
}

BrikGetProcFn InitializeMakerLibraries(const folium::FoliumInitData& initData) {
    const BrikGetProcFn running = runningContext();
    const BrikGetProcFn context = running ? joinLibraries(running) : startLibraries(initData);
    if (context)
        noteStart(loaded.brikUtils.initialize(context) != 0,
                  loaded.brikUtils.terminate); // nothing depends on it
    else
        TerminateMakerLibraries();
    return context;
}

void TerminateMakerLibraries() {
    // Each step leaves the list before it runs, and a failure stops none of the others.
    std::exception_ptr failure;
    while (!pendingStops.empty()) {
        const std::function<void()> stop = std::move(pendingStops.back());
        pendingStops.pop_back();
        try {
            stop();
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
        }
    }
    if (failure)
        std::rethrow_exception(failure);
}

void UnloadMakerLibraries() {
    loaded = {};
}

} // namespace sheetwright

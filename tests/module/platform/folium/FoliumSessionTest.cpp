/*
 * Opens and closes the Folium session against built-in libraries whose exports a test can remove
 * or replace. The fixture wraps the stop functions of seven libraries so that they note their
 * names in `stops`, and the tests compare that list with the expected order. Failures are provoked
 * by a missing library, a missing export, a start function that reports failure or a table that is
 * not offered. After a close or a failed open no library may remain loaded, unless the context was
 * running beforehand.
 */
#include "module/platform/folium/FoliumSession.h"

#include "module/platform/folium/MakerLibraries.h"
#include "runtime/system/process/Library.h"
#include "tests/support/FoliumFixture.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace sheetwright::test {

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using Names = std::vector<std::string>;

const std::vector<std::u16string> kFiles{u"Tinct.DLL",  u"Grafel.DLL", u"Brik.DLL", u"BrikUtils.DLL",
                                         u"Typhon.DLL", u"JpxKit.DLL", u"RNX.DLL",  u"TavenorFolium.dll"};

// Works on a copy, so the registered exports stay as they are. The file must be a registered one,
// as the optional is dereferenced unchecked.
LibraryExports without(std::u16string_view file, std::string_view name) {
    LibraryExports exports = *builtInLibraryExports(file);
    std::erase_if(exports, [&](const LibraryExport& entry) { return entry.name == name; });
    return exports;
}

// The old entry is taken out first, so the name occurs once in the result.
LibraryExports with(std::u16string_view file, const LibraryExport& replacement) {
    LibraryExports exports = without(file, replacement.name);
    exports.push_back(replacement);
    return exports;
}

// The recorded stop functions are plain functions without captures, so they share this list. Tests
// clear it before the part they want to watch.
Names stops;

/// Has a library note its stop in `stops`.
template <AtomLiteral Name>
void recordStop(std::u16string_view file) {
    // There is one such variable for each Name, because the name is a template argument. That is
    // also how the captureless lambda below gets at its name.
    static EngineTerminateFn* original;
    // Must be read before the registration below, or the new function would find and call itself.
    original = Library::load(file).find<EngineTerminateFn>(Name.text);
    registerBuiltInLibrary(file, with(file, {Name.text, +[] {
                                                 stops.push_back(Name.text);
                                                 original();
                                             }}));
}

/// Offers one table in another version, or with 0 not at all.
struct Offer {
    // A caller that asks for `version` of this table receives `realVersion`, and null for any
    // other number. With both left at 0, a request for a real version finds nothing.
    std::string_view table;
    folium::FoliumTableVersion realVersion = 0;
    folium::FoliumTableVersion version = 0;
} offer;

LibraryExports foliumOffering(const Offer& changed) {
    // `real` keeps the original functions for passing requests on, while `core` is handed out with
    // its findTable replaced. Both are static because the lambdas cannot capture, so one offer is
    // in force at a time.
    static folium::FoliumCoreTable real, core;
    offer = changed;
    core = real =
        *Library::load(u"TavenorFolium.dll").find<folium::FoliumGetCoreTableProc>("FoliumGetCoreTable")();
    core.findTable = [](folium::Atom name, folium::FoliumTableVersion version) -> const void* {
        if (real.atomString(name) != offer.table)
            return real.findTable(name, version);
        return version == offer.version ? real.findTable(name, offer.realVersion) : nullptr;
    };
    return with(u"TavenorFolium.dll", {"FoliumGetCoreTable", +[] { return &std::as_const(core); }});
}

// Null when Brik cannot be loaded, lacks the entry point or has no context running. The library
// handle taken here has to be gone on return, because expectNothingRuns() goes on to check that
// Brik is not loaded.
BrikGetProcFn runningContext() {
    const Library brik = Library::load(u"Brik.DLL");
    auto* const find = brik ? brik.find<BrikGetGetProcAddressFn>("BrikGetGetProcAddress") : nullptr;
    return find ? find() : nullptr;
}

class FoliumSessionTest : public testing::Test {
protected:
    FoliumSessionTest() {
        // Comes before the wrapping, since recordStop() wraps whatever is registered at that
        // moment.
        installFolium();
        recordStop<"TinctTerminate">(u"Tinct.DLL");
        recordStop<"GrafelTerminate">(u"Grafel.DLL");
        recordStop<"JpxKitShutDown">(u"JpxKit.DLL");
        recordStop<"RNX_Terminate">(u"RNX.DLL");
        recordStop<"TyphCleanup">(u"Typhon.DLL");
        recordStop<"BrikUtilsTerminate">(u"BrikUtils.DLL");
        recordStop<"FoliumTermFriends">(u"TavenorFolium.dll");
        stops.clear();
    }
    ~FoliumSessionTest() override {
        // Also runs after tests that have closed the session themselves. A further close does
        // nothing.
        CloseFoliumSession();
        installFolium();
    }

    static void expectNothingRuns() {
        EXPECT_FALSE(runningContext());
        for (const std::u16string& file : kFiles)
            EXPECT_FALSE(Library::findLoaded(file));
    }

    // Takes std::nullopt for a library that is missing altogether. Clearing the list first leaves
    // the stops of this one attempt for the caller to inspect.
    static void expectFailureWith(std::u16string_view file, std::optional<LibraryExports> replacement) {
        stops.clear();
        const ScopedBuiltInLibrary changed(file, std::move(replacement));
        EXPECT_FALSE(OpenFoliumSession());
        expectNothingRuns();
    }

    // The libraries started first stand at the end, so the last n names are the stops due when n
    // libraries had been started.
    const Names allStops{"FoliumTermFriends", "BrikUtilsTerminate", "TyphCleanup",   "RNX_Terminate",
                         "JpxKitShutDown",    "GrafelTerminate",    "TinctTerminate"};
};

TEST_F(FoliumSessionTest, OneCloseEndsAnyNumberOfOpensInReverseOrder) {
    ASSERT_TRUE(OpenFoliumSession());
    ASSERT_TRUE(OpenFoliumSession());
    // This table is not offered here, and the session opens all the same.
    EXPECT_FALSE(Doc3D);
    CloseFoliumSession();
    // A second close must add nothing to the list, which still has to equal one full round of
    // stops.
    CloseFoliumSession();
    EXPECT_EQ(stops, allStops);
    expectNothingRuns();
    EXPECT_TRUE(OpenFoliumSession());
}

TEST_F(FoliumSessionTest, NeedsEveryLibraryAndEveryRequiredEntryPoint) {
    // The session opens without these. For any other export, its absence must make the open fail.
    const Names optional{"BrikGetGetProcAddress", "JpxKitInit", "JpxKitShutDown"};
    for (const std::u16string& file : kFiles) {
        expectFailureWith(file, std::nullopt);
        const LibraryExports exports = *builtInLibraryExports(file);
        for (const LibraryExport& entry : exports) {
            SCOPED_TRACE(entry.name);
            if (std::ranges::count(optional, entry.name) == 0) {
                expectFailureWith(file, without(file, entry.name));
                continue;
            }
            const ScopedBuiltInLibrary changed(file, without(file, entry.name));
            EXPECT_TRUE(OpenFoliumSession());
            CloseFoliumSession();
        }
    }
}

TEST_F(FoliumSessionTest, NeedsAnInstallFolder) {
    registry().deleteKey(RegistryRoot::LocalMachine, kConverterInstallKey);
    EXPECT_FALSE(OpenFoliumSession());
}

TEST_F(FoliumSessionTest, AFailingStartStopsWhatCameBeforeItOnce) {
    // `startedBefore` counts the recorded stops that are due. The start functions report failure
    // differently: Brik by a null lookup, JpxKit and Folium by 1, the others by 0.
    const struct {
        std::u16string file;
        LibraryExport failing;
        int startedBefore;
    } cases[] = {
        {u"Brik.DLL",
         {"BrikInitialize4", +[](const BrikStartValues&, std::uint32_t) { return BrikGetProcFn(); }},
         0},
        {u"Tinct.DLL", {"TinctInitialize", +[](BrikGetProcFn) { return 0; }}, 0},
        {u"Grafel.DLL", {"GrafelInitialize", +[](BrikGetProcFn, std::uint32_t) { return 0; }}, 1},
        {u"JpxKit.DLL", {"JpxKitInit", +[](const JpxCallbackTable*) { return 1; }}, 2},
        {u"RNX.DLL", {"RNX_Initialize", +[](BrikGetProcFn) { return 0; }}, 3},
        {u"Typhon.DLL", {"TyphInit", +[](BrikGetProcFn, const TyphInitParams&) { return 0; }}, 4},
        {u"TavenorFolium.dll",
         {"FoliumInitFriends",
          +[](const folium::FoliumInitData&, const folium::FoliumFriendsRecord&) { return 1; }},
         6},
    };
    for (const auto& [file, failing, startedBefore] : cases) {
        SCOPED_TRACE(failing.name);
        expectFailureWith(file, with(file, failing));
        // When Grafel fails, one library was started before it and the expected tail is
        // TinctTerminate alone. The library that failed is not stopped itself.
        EXPECT_THAT(stops, ElementsAreArray(allStops.end() - startedBefore, allStops.end()));
    }
}

TEST_F(FoliumSessionTest, AStopThatFailsKeepsNoOtherFromRunningOnce) {
    static EngineTerminateFn* cleanup;
    // This is the recording function from the fixture, fetched before the replacement below. The
    // stop is therefore noted before the exception is thrown.
    cleanup = Library::load(u"Typhon.DLL").find<EngineTerminateFn>("TyphCleanup");
    const ScopedBuiltInLibrary failing(u"Typhon.DLL",
                                       with(u"Typhon.DLL", {"TyphCleanup", +[] {
                                                                cleanup();
                                                                throw std::runtime_error("stuck");
                                                            }}));
    // The second run shows that the failed stop left nothing behind that would hinder a new
    // session or repeat a stop.
    for (int run = 0; run < 2; ++run) {
        stops.clear();
        ASSERT_TRUE(OpenFoliumSession());
        CloseFoliumSession();
        EXPECT_EQ(stops, allStops) << run;
        expectNothingRuns();
    }
}

TEST_F(FoliumSessionTest, NeedsEveryRequiredTable) {
    for (const char* table : {"ScrivSupport", "ObjLayer", "DocTree", "PageCraft", "PageScan", "HostFonts",
                              "PageBody", "TagCraft", "TagScan", "SvcExtra", "DocMeta", "HostKit"}) {
        SCOPED_TRACE(table);
        // Naming just the table leaves both versions at 0, so it is not offered.
        expectFailureWith(u"TavenorFolium.dll", foliumOffering({table}));
        // The tables are fetched after the libraries have started, so a missing one has to undo
        // all of it.
        EXPECT_EQ(stops, allStops);
    }
}

TEST_F(FoliumSessionTest, TakesAnOlderVersionOfATable) {
    const ScopedBuiltInLibrary older(u"TavenorFolium.dll",
                                     foliumOffering({"ScrivSupport", 0xA0000, 0x90000}));
    ASSERT_TRUE(OpenFoliumSession());
    EXPECT_EQ(ScrivSupport.version, 0x90000U);
    CloseFoliumSession();
}

TEST_F(FoliumSessionTest, LeavesAContextThatItOnlyJoinedRunning) {
    const Library brik = Library::load(u"Brik.DLL");
    // The test starts this context itself, so the session joins it and must leave the engines in
    // it alone. Just the two libraries that the session adds are stopped.
    brik.find<BrikInitializeFn>("BrikInitialize4")({}, 0);

    ASSERT_TRUE(OpenFoliumSession());
    CloseFoliumSession();
    EXPECT_THAT(stops, ElementsAre("FoliumTermFriends", "BrikUtilsTerminate"));
    EXPECT_TRUE(runningContext());
    // The context belongs to the test, which has to end it.
    brik.find<BrikTerminateFn>("BrikTerminate")();
}

TEST_F(FoliumSessionTest, AnErrorLeavesOnlyTheInnermostFrameAndReleasesItsHolders) {
    ASSERT_TRUE(OpenFoliumSession());
    const auto held = std::make_shared<int>();
    bool wentOn = false;
    EXPECT_FALSE(InFoliumFrame([&] {
        // The inner frame reports the error by returning false, so `wentOn` becomes true and the
        // outer function carries on.
        wentOn = !InFoliumFrame([&] {
            const std::shared_ptr<int> holder = held;
            // A null document raises BadParameter, which leaves the frame while `holder` is alive.
            // The use count of 1 checked at the end shows that the holder was released on the way
            // out.
            DocTree.pageCount(nullptr);
        });
        EXPECT_EQ(FoliumCore.errorCode(), folium::ErrorCode::BadParameter);
        // Raised outside the inner frame, so it ends the outer one and replaces the earlier error
        // code and message.
        RaiseFoliumError("give up");
    }));
    EXPECT_TRUE(wentOn);
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_EQ(FoliumCore.errorCode(), folium::ErrorCode::Unspecified);
    EXPECT_EQ(FoliumCore.errorMessage(), "give up");
}

} // namespace

} // namespace sheetwright::test

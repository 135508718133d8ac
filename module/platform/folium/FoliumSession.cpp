#include "module/platform/folium/FoliumSession.h"

#include "module/platform/CRegistry.h"
#include "module/platform/OutsidePaths.h"
#include "module/platform/folium/FoliumTables.h"
#include "module/platform/folium/MakerLibraries.h"
#include "runtime/filter/PlotfilterObject.h"
#include "runtime/system/RegistryKeys.h"
#include "runtime/system/ScopeExit.h"
#include "runtime/system/files/Folders.h"
#include "runtime/system/files/Path.h"
#include "runtime/system/process/Library.h"

namespace sheetwright {

namespace {

constexpr folium::FoliumTableVersion kCoreTableVersion = 0x50000;

struct FoliumSession {
    bool isOpen = false;
    Library library;
    folium::FoliumTermFriendsProc* terminate = nullptr; // set while the library runs
};

FoliumSession session;

folium::FoliumInitData FillFoliumInitData() {
    folium::FoliumInitData data{.cmapFolders = {InConverterFolder(u"\\..\\Resource\\CMap")},
                                .unicodeFolder = InConverterFolder(u"\\..\\Resource\\TypeSupport\\Unicode"),
                                .plugInFolders = {InConverterFolder(u"\\..\\Plotscribe\\pdfplug_ins\\x64")}};
    if (const std::optional<std::u16string> userFolder = applicationDataFolder()) {
        const std::u16string cache = joinPath(*userFolder, u"Tavenor\\Scrivell\\Plotscribe 2017\\Cache\\");
        data.cmapCacheLists = {cache + u"TavenorFnt00.lst"};
        data.systemFontCacheList = cache + u"TavenorFntSys.lst";
        data.commonFontCacheList = cache + u"TavenorFntComm.lst";
    }
    return data;
}

bool startFolium(const std::u16string& installFolder, const folium::FoliumInitData& initData,
                 BrikGetProcFn context) {
    session.library = Library::load(installFolder + u"\\x64\\TavenorFolium.dll");
    if (!session.library)
        return false;
    auto* const initialize = session.library.find<folium::FoliumInitFriendsProc>("FoliumInitFriends");
    auto* const terminate = session.library.find<folium::FoliumTermFriendsProc>("FoliumTermFriends");
    auto* const getCoreTable = session.library.find<folium::FoliumGetCoreTableProc>("FoliumGetCoreTable");
    if (!initialize || !terminate || !getCoreTable || initialize(initData, {context}) != 0)
        return false;

    session.terminate = terminate;
    const folium::FoliumCoreTable* core = getCoreTable();
    if (core)
        FoliumCore = {*core, kCoreTableVersion};
    return core != nullptr;
}

// A library that fails while it stops must not keep the module from unloading, nor the others from stopping.
template <class Step>
void ignoringFailure(Step step) {
    try {
        step();
    } catch (...) {
    }
}

void stopLibraries() {
    if (session.terminate)
        ignoringFailure(session.terminate);
    session = {};
    ignoringFailure(TerminateMakerLibraries);
    UnloadMakerLibraries();
}

bool ask3DSupport() {
    const auto folder = CRegistry(RegistryRoot::LocalMachine, kConverterAppPathKey).getStringW(u"Path");
    const Library support = folder ? Library::load(joinPath(*folder, k3DProbeFileName)) : Library();
    auto* const isInstalled = support ? support.find<int()>(k3DProbeExport) : nullptr;
    return isInstalled && isInstalled() != 0;
}

} // namespace

bool OpenFoliumSession() {
    if (session.isOpen)
        return true;
    const std::u16string installFolder =
        CRegistry(RegistryRoot::LocalMachine, kConverterInstallKey).getStringW(u"").value_or(u"");
    if (installFolder.empty() || !LoadMakerLibraries(installFolder))
        return false;

    ScopeExit undo(stopLibraries);
    const folium::FoliumInitData initData = FillFoliumInitData();
    const BrikGetProcFn context = InitializeMakerLibraries(initData);
    if (!context || !startFolium(installFolder, initData, context) || !BindFoliumTables())
        return false;
    undo.dismiss();
    session.isOpen = true;
    return true;
}

void CloseFoliumSession() {
    if (session.isOpen)
        stopLibraries();
}

bool Is3DSupportInstalled() {
    static const bool installed = ask3DSupport();
    return installed;
}

} // namespace sheetwright

/*
 * Starts the process-wide services that a conversion needs, in an order that matters: the members
 * first, then the built-in libraries, registry values, plot engine, DWG command and search
 * folders, and the module after all of them. Drawings are then opened through the document
 * manager, from a path or from standard input.
 */
#include "app/Runtime.h"

#include "app/StandardInput.h"
#include "module/host/Module.h"
#include "runtime/cad/database/AcDbDatabase.h"
#include "runtime/cad/database/AcDbHostApplicationServices.h"
#include "runtime/cad/editor/AcRxDynamicLinker.h"
#include "runtime/cad/editor/automation/HostAutomation.h"
#include "runtime/cad/editor/opening/DwgConverter.h"
#include "runtime/cad/plot/PlotEngine.h"
#include "runtime/engines/EngineLibraries.h"
#include "runtime/filter/FilterLibrary.h"
#include "runtime/folium/FoliumLibrary.h"
#include "runtime/system/Check.h"
#include "runtime/system/Diagnostics.h"
#include "runtime/system/Limits.h"
#include "runtime/system/Registry.h"
#include "runtime/system/RegistryKeys.h"
#include "runtime/system/files/Folders.h"
#include "runtime/system/files/Path.h"

namespace sheetwright {
namespace {

void registerBuiltInLibraries() {
    engines::registerLibraries();
    folium::registerFoliumLibrary();
    RegisterModuleLibrary();
}

void fillRegistry(const ui::Options& options) {
    constexpr auto kMachine = RegistryRoot::LocalMachine;
    // The module builds the paths of its libraries from this folder. Built-in ones are found by name alone.
    const std::u16string converterFolder = joinPath(dataFolder(), u"converter/");
    registry().setText(kMachine, kConverterInstallKey, u"", converterFolder);
    registry().setText(kMachine, kPdfProductInstallKey, u"", dataFolder());
    registry().setText(kMachine, kConverterAppPathKey, u"Path", converterFolder);
    // The value is a single byte, 1 when forms are wanted and 0 with `noForms`.
    registry().setValue(kMachine, kModuleSwitchesKey, u"FormXEnable",
                        {RegistryValue::Type::Binary, std::string(1, !options.noForms)});
}

ProcessLimits dwgLimits(const ui::Options& options) {
    // 64 bits wide so that the product below cannot overflow: 4096 mebibytes are 4294967296 bytes,
    // one more than 32 bits can hold.
    constexpr std::uint64_t kMebibyte = 1 << 20;
    // When the text yields no number, the kMax limit applies.
    const std::uint32_t seconds =
        ui::parsePositiveWhole(options.dwgTimeLimit).value_or(limits::kMaxDwgConverterSeconds);
    const std::uint32_t mebibytes =
        ui::parsePositiveWhole(options.dwgMemoryLimit).value_or(limits::kMaxDwgConverterMebibytes);
    return {std::chrono::seconds(seconds), mebibytes * kMebibyte};
}

std::vector<std::u16string> absoluteFolders(const std::vector<std::string>& folders) {
    std::vector<std::u16string> paths;
    for (const std::string& folder : folders)
        paths.push_back(absolutePath(widePath(folder)));
    return paths;
}

} // namespace

// Members are built in the order of their declaration, filter library, server and host, and
// destroyed in reverse, so the host goes before the server.
Runtime::Runtime(const ui::Options& options)
    : filterLibrary_(filter::registerLibraries(widePath(options.filterLibrary))), server_(options) {
    setQuiet(options.quiet);
    registerBuiltInLibraries();
    fillRegistry(options);
    setPlotEngine(plot::plotLayout);
    setDwgCommand(options.dwgCommand, dwgLimits(options));
    acdbHostApplicationServices()->setFontPaths(absoluteFolders(options.fontPaths));
    acdbHostApplicationServices()->setPlotStylePaths(absoluteFolders(options.plotStylePaths));

    const bool isLoaded = acrxDynamicLinker().loadModule(kModuleFileName);
    SHEETWRIGHT_CHECK(isLoaded);
    // The method is chosen by running a command, which has to wait until the module is loaded.
    // Other values send nothing.
    if (options.method == "plot")
        runCommandLine(u"PDFMETHOD 1");
    else if (options.method == "vector")
        runCommandLine(u"PDFMETHOD 2");
}

Runtime::~Runtime() {
    // This body runs before the members are destroyed, so the warnings are flushed while the
    // server and the host still exist.
    flushWarnings();
    setWarningSubject({});
}

AcApDocument& Runtime::openDrawing(const std::string& path) const {
    if (path == kStandardStream) {
        setWarningSubject(std::string(kStandardInputName));
        return acDocManagerPtr()->addDocument(readStandardInput());
    }
    // Set before the drawing is opened, so that the subject is already in place for warnings
    // raised during the reading.
    setWarningSubject(path);
    return acDocManagerPtr()->openDocument(widePath(path));
}

void Runtime::endWithTheProcess() const {
    acDocManagerPtr()->leaveAllDocumentsToTheSystem();
}

} // namespace sheetwright

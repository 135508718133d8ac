/*
 * Answers the batch dialog's one call from the command line options instead of a window. The call
 * brings a collector function and a list of paper names, and takes back one record of options. The
 * inputs become paths or refusals, the collector lists the layouts of the paths, and the results
 * are put back in the order of the inputs. A bad output folder or paper name throws, while an
 * empty folder is only a refusal in the list.
 */
#include "runtime/ui/objects/BatchDialog.h"

#include "runtime/system/Limits.h"
#include "runtime/system/Text.h"
#include "runtime/system/files/Files.h"
#include "runtime/ui/protocol/BatchRecords.h"
#include "runtime/ui/protocol/Classes.h"

#include <algorithm>
#include <thread>
#include <variant>

namespace sheetwright::ui {
namespace {

using Files = std::vector<BatchFileRecord>;
using Names = std::vector<std::u16string>;

// The case of the extension does not matter, so "Plan.DWG" passes. "plan.dxf.bak" fails on its
// last extension, and hidden files fail on their leading dot.
bool isDrawingName(std::u16string_view name) {
    const std::u16string extension = toLower(PathFindExtensionW(name));
    return !name.starts_with(u'.') && (extension == u".dxf" || extension == u".dwg" || extension == u".dwf");
}

// Looks at the folder itself and not below it. A subfolder called "old.dwg" is left out by the
// second test.
Names drawingsIn(const std::u16string& folder) {
    Names paths;
    for (const std::u16string& name : listFolder(folder))
        if (const std::u16string path = joinPath(folder, name); isDrawingName(name) && !isFolder(path))
            paths.push_back(path);
    return paths;
}

/// In the order of the names. One that the file does not list is left for the module to judge.
std::vector<LayoutRecord> layoutsNamed(const std::vector<LayoutRecord>& listed,
                                       const std::vector<std::string>& names) {
    std::vector<LayoutRecord> chosen;
    for (const std::string& name : names) {
        const LayoutRecord wanted{.name = fromUtf8(name)};
        const auto isWanted = [&](const LayoutRecord& layout) {
            return equalsIgnoringCase(layout.name, wanted.name);
        };
        const auto found = std::ranges::find_if(listed, isWanted);
        // A layout named twice, even in another case, is taken once. With "A1", "a1" and "B" asked
        // for and only "A1" listed, the result is the listed A1 and a bare record that holds just
        // the name B.
        if (std::ranges::none_of(chosen, isWanted))
            chosen.push_back(found == listed.end() ? wanted : *found);
    }
    return chosen;
}

void addFile(Files& files, const std::u16string& path, Files collected, const Options& options) {
    const bool isSheetSet = endsWithIgnoringCase(path, kSheetSetExtension);
    for (BatchFileRecord& file : collected) {
        if (!options.layouts.empty())
            file.layouts = layoutsNamed(file.layouts, options.layouts);
        // Without this the file keeps the selection that the collector gave it, and the narrowed
        // list of layouts would not be marked as a choice.
        if (isSheetSet || !options.layouts.empty())
            file.selection = BatchFileRecord::Selection::SelectedLayouts;
        files.push_back(std::move(file));
    }
}

/// A path to list, or the refusal of an input that names none.
using Chosen = std::variant<std::u16string, BatchFileRecord>;

std::vector<Chosen> chooseInputs(const Options& options) {
    std::vector<Chosen> chosen;
    for (const std::string& input : options.batchInputs) {
        const std::u16string path = widePath(input);
        // Only the contents of a folder are filtered by extension. A file named outright goes to
        // the collector whatever it is called.
        const Names paths = isFolder(path) ? drawingsIn(path) : Names{path};
        if (paths.empty())
            chosen.emplace_back(BatchFileRecord{.path = path, .refusal = "the folder holds no drawing"});
        chosen.insert(chosen.end(), paths.begin(), paths.end());
    }
    return chosen;
}

// The module lists the files all at once, and so may list several side by side.
Files chooseFiles(BatchCollector collect, unsigned jobs, const Options& options) {
    const std::vector<Chosen> chosen = chooseInputs(options);
    Names paths;
    for (const Chosen& input : chosen)
        if (const auto* path = std::get_if<std::u16string>(&input))
            paths.push_back(*path);
    // The loop below relies on one list for each path, in the order of the paths. For a.dxf, an
    // empty folder and b.dxf, two lists come back; the refusal does not advance `next`, so b.dxf
    // gets the second.
    std::vector<Files> collected = collect(paths, jobs);

    Files files;
    auto next = collected.begin();
    for (const Chosen& input : chosen)
        if (const auto* path = std::get_if<std::u16string>(&input))
            addFile(files, *path, std::move(*next++), options);
        else
            files.push_back(std::get<BatchFileRecord>(input));
    return files;
}

std::u16string chooseOutputFolder(const Options& options) {
    if (!options.output.empty() && !makeFolders(options.output))
        throw FileError(options.output, "the folder cannot be made");
    // Links that lead out of a combined file start from where it lies.
    if (!options.combine.empty())
        return std::u16string(PathRemoveFileSpecW(absolutePath(widePath(options.combine))));
    return widePath(options.output);
}

// The result is a zero-based index into the names given by the caller, so the third paper gives 2.
// No paper asked for gives no index, and case is ignored.
std::optional<std::size_t> chooseMedia(const Names& mediaNames, const Options& options) {
    if (options.paper.empty())
        return std::nullopt;
    const auto found = std::ranges::find_if(mediaNames, [&](const std::u16string& name) {
        return equalsIgnoringCase(name, fromUtf8(options.paper));
    });
    if (found == mediaNames.end())
        throw UsageError("there is no paper \"" + options.paper + '"');
    return found - mediaNames.begin();
}

unsigned jobsOf(const Options& options) {
    // The standard library may report 0 cores when it cannot tell, hence the floor of 1. An empty
    // `jobs` does not parse and so falls back to the cores; the limit applies to both.
    const unsigned cores = std::max(std::thread::hardware_concurrency(), 1U);
    return std::min<unsigned>(parsePositiveWhole(options.jobs).value_or(cores), limits::kMaxBatchJobs);
}

BatchOptionsRecord answer(BatchCollector collect, const Names& mediaNames, const Options& options) {
    const unsigned jobs = jobsOf(options);
    // The members are initialised from top to bottom, so a bad folder or paper throws before the
    // files are listed, which is the long step.
    return {.attachSourceFile = options.attachSource,
            .addBookmarks = !options.noBookmarks,
            .createLayers = !options.noLayers,
            .createMeasures = !options.noMeasure,
            .createLinks = !options.noLinks,
            .modelAs3D = options.model3D,
            .pdfStandard = standardOf(options),
            .pdfPerLayout = options.perLayout,
            .combine = !options.combine.empty(),
            .jobs = jobs,
            .outputFolder = chooseOutputFolder(options),
            .mediaIndex = chooseMedia(mediaNames, options),
            .colorDependentStyleSheet = plotStyleOfKind(options, u".ctb"),
            .namedStyleSheet = plotStyleOfKind(options, u".stb"),
            .files = chooseFiles(collect, jobs, options)};
}

} // namespace

Variant BatchDialog::Invoke(DispId member, InvokeKind kind, DispatchArguments arguments) {
    if (BatchMember{member} != BatchMember::SelectFiles)
        return ServerObject::Invoke(member, kind, arguments);

    // These are positions in the argument list, so their order matters even for one that is not
    // read. Each argument used here holds a pointer to the caller's variant, and writing through
    // it is how the answer gets back.
    enum { kOptions, kCollector, kPlotStyleFolder, kMediaNames };
    const auto byReference = [&](int index) -> Variant& { return *arguments[index].get<Variant*>(); };
    byReference(kOptions) = answer(byReference(kCollector).get<BatchCollector>(),
                                   byReference(kMediaNames).get<Names>(), options());
    return S_OK;
}

} // namespace sheetwright::ui

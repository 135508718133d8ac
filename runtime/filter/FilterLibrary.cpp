/*
 * Provides a built-in filter that can list the layouts of a DXF file and declines the rest.
 * `registerLibraries` enters its exports, or those of a replacement, under the file names that the
 * loader looks up. A caller gets an object from the export, opens a file, lists the layouts and
 * finally calls `release`.
 */
#include "runtime/filter/FilterLibrary.h"

#include "runtime/cad/dxf/DxfReader.h"
#include "runtime/filter/PlotfilterObject.h"
#include "runtime/system/Text.h"
#include "runtime/system/files/Files.h"

#include <memory>

namespace sheetwright::filter {
namespace {

class BuiltInFilter final : public PlotfilterObject {
public:
    HResult openFile(std::u16string_view path) override {
        // Goes by the ending of the name alone. A refusal gives E_NOTIMPL, while a DXF file that
        // cannot be read gives E_FAIL.
        if (!endsWithIgnoringCase(path, u".dxf"))
            return decline("DWF files cannot be read");
        try {
            // Assigned only when reading succeeds, so after a failure the names of an earlier file
            // remain.
            layoutNames_ = dxf::readLayoutNames(path);
            return S_OK;
        } catch (const std::runtime_error& error) {
            lastError_ = error.what();
            return E_FAIL;
        }
    }

    std::vector<LayoutRecord> listLayouts() override {
        std::vector<LayoutRecord> layouts;
        for (const std::u16string& name : layoutNames_)
            layouts.push_back({.name = name, .title = name});
        return layouts;
    }

    // These only steer the writing of PDF, which is left to the module.
    void selectLayouts(const Variant&) override {}
    void setSettings(const ComPtr<IDispatch>&) override {}
    void setOutputFlags(std::uint32_t) override {}

    HResult convertToPdf(std::u16string_view) override { return decline("the file cannot be converted"); }
    HResult fill3DAnnotation(folium::Page*, folium::Annotation) override {
        return decline("3-D cannot be written");
    }

    std::string lastError() override { return lastError_; }
    // The temporary owner deletes the object as it goes out of scope. The interface's destructor
    // is protected, so callers have no other way.
    void release() override { const std::unique_ptr<BuiltInFilter> destroyed(this); }

private:
    HResult decline(const std::string& problem) {
        lastError_ = problem + " without another filter library; see filter-library in the settings";
        return E_NOTIMPL;
    }

    std::vector<std::u16string> layoutNames_;
    std::string lastError_;
};

// Ownership passes to the caller, who has to call `release()`.
PlotfilterObject* getPlotfilter() {
    return std::make_unique<BuiltInFilter>().release();
}

int has3D() {
    return 0;
}

} // namespace

// The table receives bare function pointers into the replacement, so the returned `Library` has to
// be kept for as long as they may be called.
Library registerLibraries(std::u16string_view replacement) {
    const Library library = replacement.empty() ? Library() : Library::load(absolutePath(replacement));
    auto* const getFilter = library.find<GetPlotfilter>(kPlotfilterExport);
    auto* const probe = library.find<int()>(k3DProbeExport);
    // The filter export is required of a replacement. The 3-D probe is optional, and without it
    // the built-in answer, 0, is used.
    if (!replacement.empty() && !getFilter)
        throw FileError(replacement, "cannot be loaded as a filter library");

    registerBuiltInLibrary(kPlotfilterFileName,
                           {{kPlotfilterExport, getFilter ? getFilter : &getPlotfilter}});
    registerBuiltInLibrary(k3DProbeFileName, {{k3DProbeExport, probe ? probe : &has3D}});
    return library;
}

} // namespace sheetwright::filter

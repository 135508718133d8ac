// A filter library that the program loads as a shared object. Its files are lists of layout names, one to a
// line. Each layout becomes an empty page, and the one called "Broken" fails. What it is asked to do with 3-D
// is written beside the drawing.

#include "runtime/filter/PlotfilterObject.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>

namespace sheetwright::test {
namespace {

class SampleFilter final : public PlotfilterObject {
public:
    HResult openFile(std::u16string_view path) override {
        path_ = path;
        return std::filesystem::exists(path_) ? S_OK : E_FAIL;
    }

    std::vector<LayoutRecord> listLayouts() override {
        std::vector<LayoutRecord> layouts;
        std::ifstream file(path_);
        for (std::string name; std::getline(file, name);)
            layouts.push_back({.name = {name.begin(), name.end()}});
        return layouts;
    }

    void selectLayouts(const Variant& selection) override {
        const auto* name = selection.getIf<std::u16string>();
        selected_ =
            name ? std::vector<LayoutRecord>{{.name = *name}} : *selection.getIf<std::vector<LayoutRecord>>();
    }

    void setSettings(const ComPtr<IDispatch>& settings) override {
        hasSettings_ = static_cast<bool>(settings);
    }
    void setOutputFlags(std::uint32_t flags) override { flags_ = flags; }

    HResult convertToPdf(std::u16string_view path) override {
        if (!hasSettings_ || std::ranges::count(selected_, u"Broken", &LayoutRecord::name) > 0)
            return E_FAIL;
        QPDF pdf;
        pdf.emptyPDF();
        for (std::size_t page = 0; page < selected_.size(); ++page)
            pdf.addPage(
                pdf.makeIndirectObject("<< /Type /Page /MediaBox [0 0 200 100] /Resources << >> >>"_qpdf),
                false);
        QPDFWriter(pdf, std::filesystem::path(path).c_str()).write();
        return S_OK;
    }

    HResult fill3DAnnotation(folium::Page* page, folium::Annotation annotation) override {
        std::ofstream(path_.string() + ".flags") << std::hex << flags_;
        return page && annotation && path_.stem() != "Broken" ? S_OK : E_FAIL;
    }

    std::string lastError() override { return "the sample filter refuses"; }
    void release() override { const std::unique_ptr<SampleFilter> destroyed(this); }

private:
    std::filesystem::path path_;
    std::vector<LayoutRecord> selected_;
    bool hasSettings_ = false;
    std::uint32_t flags_ = 0;
};

} // namespace

extern "C" PlotfilterObject* getPlotfilter() {
    return std::make_unique<SampleFilter>().release();
}

extern "C" int IsScrivell3DInstalled() {
    return 1;
}

} // namespace sheetwright::test

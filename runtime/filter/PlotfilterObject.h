// What a filter library offers: it reads files that the host does not open, and writes PDF itself.
// The library exports "getPlotfilter", which makes one of these objects.
#pragma once

#include "runtime/folium/api/Handles.h"
#include "runtime/system/com/Dispatch.h"
#include "runtime/ui/protocol/Records.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sheetwright {

class PlotfilterObject {
public:
    /// The output flag that asks for PDF/E-1.
    static constexpr std::uint32_t kPdfE1Output = 0x40000;

    virtual HResult openFile(std::u16string_view path) = 0;
    virtual std::vector<LayoutRecord> listLayouts() = 0;
    /// Takes one layout's name, or an array of `LayoutRecord`.
    virtual void selectLayouts(const Variant& selection) = 0;

    /// The user-interface server's settings object.
    virtual void setSettings(const ComPtr<IDispatch>& settings) = 0;
    virtual void setOutputFlags(std::uint32_t flags) = 0;

    virtual HResult convertToPdf(std::u16string_view path) = 0;
    virtual HResult fill3DAnnotation(folium::Page* page, folium::Annotation annotation) = 0;

    /// Why the last call failed, for the user.
    virtual std::string lastError() = 0;

    /// Destroys the object.
    virtual void release() = 0;

protected:
    ~PlotfilterObject() = default;
};

using GetPlotfilter = PlotfilterObject*();

constexpr std::u16string_view kPlotfilterFileName = u"Plotfilter.dll";
constexpr std::string_view kPlotfilterExport = "getPlotfilter";

/// The export, an `int()`, answers whether the filter can fill a 3-D annotation.
constexpr std::u16string_view k3DProbeFileName = u"Sbrand64.dll";
constexpr std::string_view k3DProbeExport = "IsScrivell3DInstalled";

} // namespace sheetwright

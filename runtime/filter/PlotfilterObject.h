// What a filter library offers: it reads files that the host does not open, and writes PDF itself.
// The library exports "getPlotfilter", which makes one of these objects.
#pragma once

#include "runtime/folium/api/Handles.h"
#include "runtime/system/com/Dispatch.h"
#include "runtime/ui/protocol/Records.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace sheetwright {

class PlotfilterObject {
public:
    virtual HResult openFile(std::u16string_view path) = 0;
    virtual std::vector<LayoutRecord> listLayouts() = 0;
    /// Takes one layout's name, or an array of `LayoutRecord`.
    virtual void selectLayouts(const Variant& selection) = 0;

    /// The user-interface server's settings object.
    virtual void setSettings(const ComPtr<IDispatch>& settings) = 0;
    virtual void setOutputFlags(std::uint32_t flags) = 0;

    virtual HResult convertToPdf(std::u16string_view path) = 0;
    virtual HResult fill3DAnnotation(folium::Page* page, folium::Annotation annotation) = 0;

    /// Destroys the object.
    virtual void release() = 0;

protected:
    ~PlotfilterObject() = default;
};

using GetPlotfilter = PlotfilterObject*();

constexpr std::u16string_view kPlotfilterFileName = u"Plotfilter.dll";

} // namespace sheetwright

#include "module/platform/PlotfilterHolder.h"

#include "module/platform/OutsidePaths.h"
#include "runtime/system/Library.h"

namespace sheetwright {

std::u16string PlotfilterPath() {
    return InConverterFolder(u"\\..\\Plotscribe\\AutoCAD\\").append(kPlotfilterFileName);
}

void PlotfilterHolder::load(std::u16string_view path) {
    Library library = Library::findLoaded(kPlotfilterFileName);
    if (!library)
        library = Library::load(path);
    auto* const getFilter = library.find<GetPlotfilter>("getPlotfilter");
    if (PlotfilterObject* filter = getFilter ? getFilter() : nullptr)
        filter_.reset(filter, [keptLoaded = library](PlotfilterObject* object) { object->release(); });
    else
        release();
}

} // namespace sheetwright

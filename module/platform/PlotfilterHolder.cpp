#include "module/platform/PlotfilterHolder.h"

#include "module/platform/OutsidePaths.h"
#include "runtime/system/process/Library.h"

namespace sheetwright {

std::u16string PlotfilterPath() {
    return InConverterFolder(u"\\..\\Plotscribe\\AutoCAD\\").append(kPlotfilterFileName);
}

void PlotfilterHolder::load(std::u16string_view path) {
    Library library = Library::findLoaded(kPlotfilterFileName);
    if (!library)
        library = Library::load(path);
    auto* const getFilter = library.find<GetPlotfilter>(kPlotfilterExport);
    if (PlotfilterObject* filter = getFilter ? getFilter() : nullptr)
        filter_.reset(filter, [keptLoaded = library](PlotfilterObject* object) { object->release(); });
    else
        release();
}

PlotfilterObject& PlotfilterHolder::open(std::u16string_view path) const {
    if (!filter_)
        throw ComError(E_POINTER, kNoFilterLibrary);
    if (const HResult result = filter_->openFile(path); failed(result))
        throw ComError(result, filter_->lastError());
    return *filter_;
}

} // namespace sheetwright

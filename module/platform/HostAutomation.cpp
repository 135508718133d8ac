#include "module/platform/HostAutomation.h"

#include "runtime/cad/editor/Host.h"
#include "runtime/system/process/Library.h"

namespace sheetwright {

HostApplication GetHostApplicationDispatch() {
    auto* const getDispatch = Library::load(kHostModuleName).find<IDispatch*(bool)>("AcadGetIDispatch");
    return ComPtr<IDispatch>(getDispatch ? getDispatch(false) : nullptr).query<IHostApplication>();
}

} // namespace sheetwright

// The batch dialog: which files, which of their layouts, on what paper and where to. The options answer it.
#pragma once

#include "runtime/ui/objects/ServerObject.h"

namespace sheetwright::ui {

class BatchDialog : public ServerObject {
public:
    using ServerObject::ServerObject;

    Variant Invoke(DispId member, InvokeKind kind, DispatchArguments arguments) override;
};

} // namespace sheetwright::ui

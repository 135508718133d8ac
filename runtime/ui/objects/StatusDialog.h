// The progress of one conversion, as a bar. It also follows print jobs and keeps the job log.
#pragma once

#include "runtime/ui/dialogs/ProgressBar.h"
#include "runtime/ui/objects/ServerObject.h"
#include "runtime/ui/protocol/Classes.h"

#include <optional>
#include <string>

namespace sheetwright::ui {

class StatusDialog : public ServerObject {
public:
    using ServerObject::ServerObject;

    Variant Invoke(DispId member, InvokeKind kind, DispatchArguments arguments) override;

private:
    PrintJobResult printJobResult() const;
    bool recordJob(DispatchArguments arguments) const;

    std::optional<ProgressBar> bar_;
    std::u16string printJobOutput_;
};

} // namespace sheetwright::ui

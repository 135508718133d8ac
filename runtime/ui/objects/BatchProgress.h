// The batch window: one progress bar, a line for each file that failed or has a note, and a closing line
// that counts what was converted, what failed and the warnings, and tells the time it took.
#pragma once

#include "runtime/ui/dialogs/ProgressBar.h"
#include "runtime/ui/objects/ServerObject.h"

#include <chrono>
#include <cstddef>
#include <optional>

namespace sheetwright::ui {

class BatchProgress : public ServerObject {
public:
    using ServerObject::ServerObject;

    Variant Invoke(DispId member, InvokeKind kind, DispatchArguments arguments) override;

private:
    void printSummary() const;

    std::optional<ProgressBar> bar_;
    int converted_ = 0;
    int remaining_ = 0;
    int failed_ = 0;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    std::size_t warningsBefore_ = 0;
};

} // namespace sheetwright::ui

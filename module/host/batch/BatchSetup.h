// What a batch settles before its first file: the answers of the batch dialog, and the settings that follow.
#pragma once

#include "module/conversion/pages/setup/BatchPageSetup.h"
#include "runtime/ui/protocol/BatchRecords.h"

#include <optional>

namespace sheetwright {

struct BatchChoices {
    BatchOptionsRecord options;
    BatchPageChoices pages;
};

/// Nothing when the dialog is cancelled.
std::optional<BatchChoices> RunBatchDialog();

/// Copies the running batch's options into the server's settings.
void ApplyBatchOptions();

} // namespace sheetwright

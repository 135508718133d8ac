// How a file enters a batch: as a record that lists its layouts.
#pragma once

#include "runtime/ui/protocol/BatchRecords.h"

#include <span>

namespace sheetwright {

/// The records of a file that is picked in the batch dialog. A sheet set gives a record for each of its
/// drawings, in the order of their paths. What cannot be read gives a record with a refusal.
std::vector<BatchFileRecord> CollectBatchFile(std::u16string_view path);

/// Only the layouts with the `sheetNames` are selected, or all when there are none.
BatchFileRecord BuildBatchFileRecord(std::u16string_view path, std::span<const std::u16string> sheetNames);

/// Whether the filter library converts the file in the host's place.
bool IsFilterFile(std::u16string_view path);

} // namespace sheetwright

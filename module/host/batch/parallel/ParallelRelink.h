// The pass at the end of a batch that gives the links that waited their pages. Once the link table is
// complete each file is done alone, so the files are shared among forked copies of the batch.
#pragma once

#include "module/conversion/batch/BatchLinks.h"

#include <vector>

namespace sheetwright {

class LinkTable;

/// As `RelinkBatchOutputs`, in up to `jobs` processes, with the warnings of each file in the order of the
/// files. A file whose process died is done here.
[[nodiscard]] std::vector<RelinkFailure> RelinkInParallel(const LinkTable& table, unsigned jobs);

} // namespace sheetwright

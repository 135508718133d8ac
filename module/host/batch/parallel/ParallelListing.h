// How the files of a batch enter it several at once. Listing a file's layouts reads the file, and leaves
// nothing for the next listing to read but the warnings that it gathered. So the files are shared among
// forked copies of the batch, and the batch takes over what each listed, in the order of the files: the
// records, the refusals, the warnings that it gathered again and the lines that it printed. What else a
// copy changes, in a filter library of the user's or in the registry, ends with it, as a listing by the
// batch would have left it to no other file. The batch lists the first file itself, so that what a listing
// sets up once is there in every copy; a file whose copy died, or could not be made, it lists in its turn.
#pragma once

#include "runtime/ui/protocol/BatchRecords.h"

#include <span>
#include <string>
#include <vector>

namespace sheetwright {

/// As `CollectBatchFile` for each of the `paths`, in up to `jobs` processes; with one, one after another.
std::vector<std::vector<BatchFileRecord>> CollectBatchFiles(std::span<const std::u16string> paths,
                                                            unsigned jobs);

} // namespace sheetwright

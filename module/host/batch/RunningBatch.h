// What the batch command shares with the code that converts its current file.
#pragma once

#include "runtime/ui/protocol/BatchRecords.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sheetwright {

// Both are null outside a batch.
inline const BatchOptionsRecord* BatchOptions = nullptr;
inline const BatchFileRecord* BatchData = nullptr;

/// The layouts of each PDF that is to be made of them.
template <class Layout>
std::vector<std::vector<Layout>> GroupIntoOutputs(const std::vector<Layout>& layouts) {
    if (!BatchOptions->pdfPerLayout)
        return {layouts};
    std::vector<std::vector<Layout>> outputs;
    for (const Layout& layout : layouts)
        outputs.push_back({layout});
    return outputs;
}

/// Enters a finished PDF, with a page for each of the layouts, into the link table, and tells the user of it
/// unless it is embedded.
void RecordBatchOutput(std::u16string_view drawingPath, std::u16string_view pdfPath,
                       std::span<const std::u16string> layouts, std::u16string_view defaultLayout = {});

// Lines of the batch log about the current file. After a cancel nothing more is logged.
void LogBatchFailure(std::string_view reason);
void LogMissingLayout(std::u16string_view name);
void LogBatchSuccess(bool keptWireframes = false);

constexpr std::string_view kNoChosenLayout = "the drawing has none of the chosen layouts";

} // namespace sheetwright

// What the batch dialog and the module hand to one another: the files of a batch, and how to convert them.
#pragma once

#include "runtime/ui/protocol/Records.h"
#include "runtime/ui/protocol/Setting.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sheetwright {

struct BatchFileRecord {
    static constexpr Guid kRecordId{"{450B77FD-0BDD-4274-82EE-9817FC70ADDB}"};

    enum class Selection : std::int32_t { SelectedLayouts = 0, AllLayouts = 0x7FFFFFFF };

    std::u16string path;
    Selection selection = Selection::AllLayouts;
    std::vector<LayoutRecord> layouts;
    /// Why the file cannot be converted, if that is known already. It stays in the batch to be counted.
    std::string refusal;
};

struct BatchOptionsRecord {
    static constexpr Guid kRecordId{"{5B1E7C40-8D52-4A6F-9E13-7C2A90F4D610}"};

    bool property12 = false;
    bool attachSourceFile = false;
    bool addBookmarks = true;
    bool createLayers = true;
    bool createMeasures = true;
    bool createLinks = true;
    bool modelAs3D = false;
    PdfStandard pdfStandard = PdfStandard::None;

    bool pdfPerLayout = false;
    bool combine = false;
    /// How many drawings are converted at once: 1 converts them one after another.
    unsigned jobs = 1;
    /// Whether the server is asked for the name of each output.
    bool asksNames = false;
    /// Each drawing's own when empty.
    std::u16string outputFolder;

    // Without these, each layout keeps its own.
    std::optional<std::size_t> mediaIndex; ///< among the names that the dialog was given
    std::u16string colorDependentStyleSheet;
    std::u16string namedStyleSheet;

    std::vector<BatchFileRecord> files;
};

/// The module's function that turns the chosen files into records, in their order: for each, one, or several
/// for a sheet set. It may list the layouts of up to `jobs` files at once.
using BatchCollector = std::vector<std::vector<BatchFileRecord>> (*)(std::span<const std::u16string> paths,
                                                                     unsigned jobs);

constexpr std::u16string_view kSheetSetExtension = u".dst";

} // namespace sheetwright

// The records that travel between the module and the user-interface server.
#pragma once

#include "runtime/system/com/Guid.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace sheetwright {

struct LayoutRecord {
    static constexpr Guid kRecordId{"{4C8179F1-E21E-4D15-8EE8-12A8DF3094BC}"};

    std::u16string name;
    std::u16string title; ///< of the page's bookmark
    bool selected = true;
};

struct LayerRecord {
    static constexpr Guid kRecordId{"{77D20E84-948F-43AA-9F1C-248485C4EFE3}"};
    static constexpr std::int32_t kPlottable = 1;
    static constexpr std::int32_t kOn = 2;
    static constexpr std::int32_t kFrozen = 4;

    std::u16string name;
    std::u16string pdfName;
    /// In the drawing's layer list, the bits above. As the child of a group, non-zero means locked.
    std::int32_t flags = 0;

    /// Whether a plot would show this layer of the drawing's list.
    bool isPlotted() const { return flags == (kOn | kPlottable); }

    bool operator==(const LayerRecord&) const = default;
};

/// A predefined set of layers.
struct LayoutLayersRecord {
    static constexpr Guid kRecordId{"{B524E88D-E83F-4F7F-A0E9-7111DB29C6F8}"};
    static constexpr std::int32_t kEndOfMembers = -1;

    std::u16string name;
    std::vector<std::int32_t> members; ///< positions in the layer list, up to `kEndOfMembers`
};

/// One optional content group: that of a layer or, with children, the one that encloses theirs.
struct SavedSettingRecord {
    static constexpr Guid kRecordId{"{359FF2E1-8A54-4773-9C89-6B02A95030FF}"};

    std::u16string name;
    std::u16string pdfName;
    bool locked = false;
    std::vector<LayerRecord> children;

    bool operator==(const SavedSettingRecord&) const = default;
};

using LayerSettings = std::vector<SavedSettingRecord>;

/// A named choice of layers, kept in the drawing.
struct StoredSettingsRecord {
    static constexpr Guid kRecordId{"{B6C76CC6-42B9-4024-AB7D-FA18E39E50E0}"};

    std::u16string name;
    std::optional<LayerSettings> settings; ///< nothing when the set could not be read

    bool operator==(const StoredSettingsRecord&) const = default;
};

using JobCounters = std::array<std::int32_t, 12>;

/// The numbers of a job record.
struct ConversionStatistics {
    std::u16string fileType;
    std::uint32_t pageCount = 0;
    std::uint32_t elapsedMilliseconds = 0;
    std::uint32_t fileSize = 0;
    std::int32_t status = 0;
    JobCounters counters{};
};

/// Which command ran, and where it was started.
struct JobCommandInfo {
    static constexpr Guid kRecordId{"{F9402AFF-CE2A-4D99-B18F-15F0387A9569}"};

    std::u16string name;
    std::u16string category = u"Defined";
    std::u16string source = u"Plotscribe_Menu";
    std::int32_t number = 0;
};

} // namespace sheetwright

// A plot style table: a pen for each colour index (.ctb) or for each style name (.stb).
#pragma once

#include "formats/plotstyles/PlotStyleEntry.h"

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sheetwright {

class PlotStyleTable {
public:
    /// Replaces the table with that of a file. False, and the table is empty, when the file is unreadable
    /// or damaged.
    bool load(std::u16string_view path);

    bool isColorDependent() const { return isColorDependent_; }
    std::span<const PlotStyleEntry> entries() const { return styleEntries_; }

    /// The place of a style among the entries, or -1.
    int indexOfStyle(std::u16string_view name) const;

    /// Null when the table has no such style.
    const PlotStyleEntry* styleNamed(std::u16string_view name) const { return entryAt(indexOfStyle(name)); }
    const PlotStyleEntry* styleOfColor(int colorIndex) const { return entryAt(colorIndex - 1); }

    /// In millimetres; 0 beyond the table's list.
    double lineweightAt(int index) const;
    double lineweightOf(const PlotStyleEntry& style) const;

private:
    const PlotStyleEntry* entryAt(int index) const;

    bool isColorDependent_ = true;
    std::vector<PlotStyleEntry> styleEntries_;
    std::map<std::u16string, int, std::less<>> styleIndex_;
    std::vector<double> customLineweights_;
};

} // namespace sheetwright

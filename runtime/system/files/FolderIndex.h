// Finds the names in a folder that differ from a given one only in case. That takes reading the whole folder,
// which must not be done again for each of the thousand drawings in it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sheetwright {

/// Sorted; the name itself is among them if it is there.
std::vector<std::u16string> spellingsInFolder(const std::u16string& folder, std::u16string_view name);

/// While one of these lives, a folder that was read is taken not to change.
class [[nodiscard]] RememberedFolders {
public:
    RememberedFolders();
    RememberedFolders(const RememberedFolders&) = delete;
    RememberedFolders& operator=(const RememberedFolders&) = delete;
    ~RememberedFolders();
};

} // namespace sheetwright

/*
 * Lists a folder once, sorts its names without regard to case and finds the matching ones by
 * binary search. The listings are shared by the whole process and are reused only while a
 * `RememberedFolders` lives.
 */
#include "runtime/system/files/FolderIndex.h"

#include "runtime/system/Text.h"
#include "runtime/system/files/Files.h"

#include <algorithm>
#include <map>

namespace sheetwright {
namespace {

using Names = std::vector<std::u16string>;

/// Folders; far more than the search for one drawing's files visits.
constexpr std::size_t kCapacity = 256;

int rememberers = 0;
std::map<std::u16string, Names> remembered;

const Names& namesIn(const std::u16string& folder) {
    // Without a rememberer each call reads the folder afresh. Clearing ends the life of earlier
    // results, so a returned reference holds only until the next call.
    if (rememberers == 0 || remembered.size() > kCapacity)
        remembered.clear();
    const auto [entry, isNew] = remembered.try_emplace(folder);
    if (isNew) {
        entry->second = listFolder(folder);
        // The search needs this same ordering. Being stable, the sort keeps names that differ only
        // in case in the order of `listFolder`.
        std::ranges::stable_sort(entry->second, LessIgnoringCase());
    }
    return entry->second;
}

} // namespace

Names spellingsInFolder(const std::u16string& folder, std::u16string_view name) {
    const Names& names = namesIn(folder);
    const auto [first, last] = std::equal_range(names.begin(), names.end(), name, LessIgnoringCase());
    return {first, last};
}

RememberedFolders::RememberedFolders() {
    // Only the outermost of nested rememberers starts afresh; inner ones share its listings.
    if (rememberers++ == 0)
        remembered.clear();
}

RememberedFolders::~RememberedFolders() {
    --rememberers;
}

} // namespace sheetwright

/*
 * Gives each output stem of a batch a name not yet taken, counting up from the last number tried.
 */
#include "module/conversion/batch/OutputNames.h"

#include "module/conversion/batch/BatchJournal.h"
#include "runtime/system/files/Path.h"

namespace sheetwright {

std::u16string NumberedName(std::u16string_view name, int number) {
    return std::u16string(name) + (number == 1 ? u"" : fromUtf8(" " + std::to_string(number)));
}

std::u16string OutputNames::claim(std::u16string_view stem) {
    BatchJournal::Claim noted{.stem = std::u16string(stem), .namesSeen = {PathCanonicalizeW(stem)}};
    auto [entry, isFree] = taken_.emplace(noted.namesSeen.front(), 1);
    while (!isFree) {
        // If "plan 2" was already claimed by itself, a second "plan" tries 2, finds it taken and
        // becomes "plan 3"; the next one starts at 4.
        noted.namesSeen.push_back(NumberedName(entry->first, ++entry->second));
        isFree = taken_.emplace(noted.namesSeen.back(), 1).second;
    }
    NoteInBatchJournal(std::move(noted));
    return NumberedName(stem, entry->second);
}

} // namespace sheetwright

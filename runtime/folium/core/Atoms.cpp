/*
 * Gives each distinct name a number, which is its index in a deque of slashed spellings; a map
 * leads from the name back to the number. The map's keys are views into the deque's strings, so
 * entries are appended and never removed or changed. The first new name gets 1, because "/" takes
 * index 0.
 */
#include "runtime/folium/core/Atoms.h"

#include "runtime/folium/core/WritingAside.h"

#include <deque>
#include <unordered_map>

namespace sheetwright::folium {

namespace {

struct AtomTable {
    std::deque<std::string> slashedNames{"/"}; // by atom; a deque, because the keys below point into it
    std::unordered_map<std::string_view, Atom> atoms{{"", Atom::None}};
};

AtomTable& atomTable() {
    static AtomTable table;
    return table;
}

} // namespace

Atom atomFromString(std::string_view name) {
    AtomTable& table = atomTable();
    // A known name changes nothing in the table, so it needs no wait.
    if (const auto known = table.atoms.find(name); known != table.atoms.end())
        return known->second;
    WritingAside::await(); // the writing aside reads the table
    const auto atom = static_cast<Atom>(table.slashedNames.size());
    table.slashedNames.emplace_back("/").append(name);
    // The key has to view the stored string, since the caller's `name` may not outlive the call.
    table.atoms.emplace(atomString(atom), atom);
    return atom;
}

std::string_view atomString(Atom atom) {
    return std::string_view(slashedName(atom)).substr(1);
}

const std::string& slashedName(Atom atom) {
    // An atom beyond the end of the table throws std::out_of_range.
    return atomTable().slashedNames.at(static_cast<std::size_t>(atom));
}

} // namespace sheetwright::folium

/*
 * Reads DXF text into a list of groups, each a code and its value, changes the list and writes it
 * back as two lines a group. A record runs from a group with code 0 up to the next one, and whole
 * records can be dropped, repeated or borrowed from another file. The choices come from a
 * generator started with the caller's seed, so apart from what the byte mutator does, the same
 * input and seed give the same result.
 */
#include "fuzz/GroupMutator.h"

#include "runtime/cad/dxf/tags/Tag.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>

namespace sheetwright::fuzz {
namespace {

using dxf::ValueType;
using dxf::valueTypeOf;

constexpr double kReals[] = {0,      1,    0.5,   2,     90,    180,    360,    3.141592653589793,
                             1e-3,   1e-6, 1e-9,  1e-12, 1e-17, 1e-100, 1e-170, 1e-300,
                             5e-324, 1e3,  32768, 1e6,   1e9,   1e15,   1e20,   1e39,
                             1e60,   1e100};
constexpr long kIntegers[] = {0,   1,   2,   3,    4,     5,     7,          9,         31,
                              255, 256, 257, 1000, 32767, 65536, 2147483647, 2147483648};
/// The groups that most entities may have.
constexpr int kCommonCodes[] = {6, 8, 38, 39, 43, 48, 50, 60, 62, 67, 210, 220, 230, 370, 420, 440};

struct Group {
    int code = 0;
    std::string value;
};

using Groups = std::vector<Group>;

std::string_view takeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(std::min(text.size(), line.size() + 1));
    return line;
}

class File {
public:
    // The loop runs at least once, so even an empty input gives one group, with code 0 and an
    // empty value. The braces evaluate in order, which takes the code's line before the value's.
    File(std::string_view dxf, unsigned seed) : random_(seed) {
        do
            groups_.push_back({std::atoi(std::string(takeLine(dxf)).c_str()), std::string(takeLine(dxf))});
        while (!dxf.empty());
    }

    bool isEmpty() const { return groups_.empty(); }

    std::string text() const {
        std::string dxf;
        for (const auto& [code, value] : groups_)
            dxf.append(std::to_string(code)).append("\n").append(value).append("\n");
        return dxf;
    }

    void mutate(ByteMutator mutateBytes) {
        const std::size_t index = below(groups_.size());
        const Span record = recordsAround(index, 1);
        // Nine of the sixteen draws change a value in place. The record's bounds hold because one
        // draw makes one change.
        switch (below(16)) {
        case 0:
            return erase({index, index + 1});
        case 1:
            return erase(record);
        case 2:
            return insert(index, copyOf({index, std::min(groups_.size(), index + 1 + below(6))}));
        case 3:
            return insert(recordsAround(below(groups_.size()), 1).end, copyOf(record));
        case 4:
            return addGroup(index + 1, pick(kCommonCodes), mutateBytes);
        case 5:
            return addGroup(index + 1, groups_[below(groups_.size())].code, mutateBytes);
        case 6:
            return scaleReals(record);
        default:
            return changeValue(groups_[index], mutateBytes);
        }
    }

    void borrowFrom(const File& other) {
        const Span records = other.recordsAround(below(other.groups_.size()), 1 + below(3));
        const std::string_view section = other.sectionAt(records.begin);
        std::size_t place = 0;
        // The first pass is certain, as place is 0. Later ones look for the end of a record in the
        // wanted section; after 20 tries the last place found is used, whatever its section.
        for (int tries = 0; tries < 20 && (place == 0 || sectionAt(place - 1) != section); ++tries)
            place = recordsAround(below(groups_.size()), 1).end;
        insert(place, other.copyOf(records));
    }

private:
    struct Span {
        std::size_t begin;
        std::size_t end;
    };

    std::size_t below(std::size_t count) { return random_() % count; }
    template <class Value, std::size_t Count>
    Value pick(const Value (&values)[Count]) {
        return values[below(Count)];
    }
    int sign() { return below(4) == 0 ? -1 : 1; }

    // Groups with code 0 after the start use up the count. For the codes 0 8 10 0 8 0 and index 1,
    // a count of 1 gives 0 to 3 and a count of 2 gives 0 to 5, with the end left out.
    Span recordsAround(std::size_t index, std::size_t count) const {
        Span span{index, index + 1};
        while (span.begin > 0 && groups_[span.begin].code != 0)
            --span.begin;
        while (span.end < groups_.size() && (groups_[span.end].code != 0 || --count > 0))
            ++span.end;
        return span;
    }

    // Goes back to the group after the nearest value SECTION, which holds the section's name;
    // without one it gives the first group's value.
    std::string_view sectionAt(std::size_t index) const {
        while (index > 0 && groups_[index - 1].value != "SECTION")
            --index;
        return groups_[index].value;
    }

    Groups copyOf(Span span) const { return {groups_.begin() + span.begin, groups_.begin() + span.end}; }
    void insert(std::size_t index, const Groups& more) {
        groups_.insert(groups_.begin() + index, more.begin(), more.end());
    }
    void erase(Span span) { groups_.erase(groups_.begin() + span.begin, groups_.begin() + span.end); }

    void addGroup(std::size_t index, int code, ByteMutator mutateBytes) {
        insert(index, {{code, "1"}});
        changeValue(groups_[index], mutateBytes);
    }

    void scaleReals(Span record) {
        // One factor for the whole record keeps its numbers in proportion, unless they overflow or
        // vanish.
        const double factor = pick(kReals);
        for (std::size_t i = record.begin; i < record.end; ++i)
            if (Group& group = groups_[i]; valueTypeOf(group.code) == ValueType::Real)
                group.value = fmt::to_string(std::atof(group.value.c_str()) * factor);
    }

    // Text borrows a like value half the time, other types one time in six. Newlines are removed
    // from mutated bytes, since one would shift the later codes and values out of step.
    void changeValue(Group& group, ByteMutator mutateBytes) {
        const ValueType type = valueTypeOf(group.code);
        if (below(type == ValueType::Text ? 2 : 6) == 0)
            group.value = valueLike(group.code);
        else if (type == ValueType::Real)
            group.value = fmt::to_string(changedReal(std::atof(group.value.c_str())));
        else if (type != ValueType::Text && type != ValueType::Bytes)
            group.value = fmt::to_string(changedInteger(std::atol(group.value.c_str())));
        else
            std::erase(group.value = mutateBytes(group.value), '\n');
    }

    double changedReal(double value) {
        const double extreme = sign() * pick(kReals);
        // Listing the extreme twice makes it replace the value in half the draws. For 10 and -0.5
        // the choices are -0.5, -5 and 9.5.
        return pick({extreme, extreme, value * extreme, value + extreme});
    }

    long changedInteger(long value) {
        return below(2) ? sign() * pick(kIntegers) : value ^ (1L << below(20));
    }

    /// Another group's value: a handle for a pointer, a defined name for a name, a like number for a number.
    std::string valueLike(int code) {
        const bool isPointer = code >= 320 && code < 370;
        const bool isName = code == 2 || code == 3 || (code >= 6 && code <= 8);
        const int wanted = isPointer ? dxf::group::kHandle : isName ? 2 : code;
        for (int tries = 0; tries < 200; ++tries)
            if (const Group& group = groups_[below(groups_.size())]; group.code == wanted)
                return group.value;
        return "0";
    }

    Groups groups_;
    std::minstd_rand random_;
};

} // namespace

std::string mutateGroups(std::string_view dxf, unsigned seed, ByteMutator mutateBytes) {
    // The seed gives one to four changes: 200 / 64 is 3, so seed 200 asks for four. Erasing may
    // empty the list, and a change needs a group to choose, hence the test before each.
    File file(dxf, seed);
    // A conversion costs far more than a change, so each tries several.
    for (unsigned i = 0; i <= seed / 64 % 4 && !file.isEmpty(); ++i)
        file.mutate(mutateBytes);
    return file.text();
}

std::string borrowRecords(std::string_view dxf, std::string_view other, unsigned seed) {
    File file(dxf, seed);
    file.borrowFrom(File(other, seed));
    return file.text();
}

} // namespace sheetwright::fuzz

/*
 * Finds the type of a group's value in a table built at compile time, and reads handles and
 * keywords from a tag's raw characters, with handle relying on keyword to trim them first.
 */
#include "runtime/cad/dxf/tags/Tag.h"

#include "runtime/cad/geometry/Angles.h"

#include <array>
#include <charconv>

namespace sheetwright::dxf {
namespace {

struct CodeRange {
    int first;
    int last;
    ValueType type;
};

// Codes in no range hold text or a handle.
constexpr CodeRange kCodeRanges[] = {
    {10, 59, ValueType::Real},      {60, 79, ValueType::Int16},    {90, 99, ValueType::Int32},
    {110, 149, ValueType::Real},    {160, 169, ValueType::Int64},  {170, 179, ValueType::Int16},
    {210, 239, ValueType::Real},    {270, 289, ValueType::Int16},  {290, 299, ValueType::Bool},
    {310, 319, ValueType::Bytes},   {370, 389, ValueType::Int16},  {400, 409, ValueType::Int16},
    {420, 429, ValueType::Int32},   {440, 459, ValueType::Int32},  {460, 469, ValueType::Real},
    {1004, 1004, ValueType::Bytes}, {1010, 1059, ValueType::Real}, {1060, 1070, ValueType::Int16},
    {1071, 1071, ValueType::Int32},
};

constexpr auto kValueTypes = [] {
    std::array<ValueType, group::kHighest + 1> types{};
    // Both ends of a range are included, hence the + 1. A range beyond kHighest would not compile.
    for (const CodeRange& range : kCodeRanges)
        std::fill(types.begin() + range.first, types.begin() + range.last + 1, range.type);
    return types;
}();

} // namespace

ValueType valueTypeOf(int groupCode) {
    // A negative code becomes a huge index, so the one comparison below covers it too.
    const auto index = static_cast<std::size_t>(groupCode);
    return index < kValueTypes.size() ? kValueTypes[index] : ValueType::Text;
}

double Tag::radians() const {
    return toRadians(real);
}

std::uint64_t Tag::handle() const {
    const std::string_view digits = keyword();
    // Stays 0 when there are no hex digits or the number exceeds 64 bits. Reading stops at the
    // first other character, and 1F gives 31.
    std::uint64_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    return value;
}

std::string_view Tag::keyword() const {
    std::string_view word = raw();
    while (!word.empty() && (word.front() == ' ' || word.front() == '\t'))
        word.remove_prefix(1);
    while (!word.empty() && (word.back() == ' ' || word.back() == '\t'))
        word.remove_suffix(1);
    return word;
}

} // namespace sheetwright::dxf

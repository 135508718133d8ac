// Mutations of a text DXF file that keep its pairs of lines in step. Most changes of single bytes only
// make it unreadable; these reach what lies behind the reader.
#pragma once

#include <string>
#include <string_view>

namespace sheetwright::fuzz {

using ByteMutator = std::string (*)(std::string bytes);

/// Puts in extreme numbers, swaps names and handles, and drops, adds or repeats groups and records.
std::string mutateGroups(std::string_view dxf, unsigned seed, ByteMutator mutateBytes);

/// Adds a few records of another file, among records of the same section if there is one.
std::string borrowRecords(std::string_view dxf, std::string_view other, unsigned seed);

} // namespace sheetwright::fuzz

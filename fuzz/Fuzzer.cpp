// What libFuzzer calls. It leaves arguments with two dashes alone, so --target=NAME chooses the target.
#include "fuzz/GroupMutator.h"
#include "fuzz/targets/Targets.h"

#include <cstdint>
#include <span>

using namespace sheetwright::fuzz;

extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t maxSize);

namespace {

// LLVMFuzzerInitialize sets it before libFuzzer calls the functions below, which rely on it.
const Target* target = nullptr;

// LLVMFuzzerMutate works in place and cannot enlarge the string, so the room is added first and
// the unused part cut off after.
std::string mutateBytes(std::string bytes) {
    constexpr std::size_t kRoomToGrow = 40;
    const std::size_t size = bytes.size();
    bytes.resize(size + kRoomToGrow);
    bytes.resize(LLVMFuzzerMutate(bytes.data(), size, bytes.size()));
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments) {
    constexpr std::string_view kOption = "--target=";
    // The last such argument wins; without one the name stays empty.
    std::string_view name;
    for (const std::string_view argument : std::span(*arguments, *count))
        if (argument.starts_with(kOption))
            name = argument.substr(kOption.size());
    target = &targetNamed(name);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    target->run({data, size});
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    // Seeds divisible by 20 change bytes even for a target that reads groups, so its input can
    // also lose the pairing of lines.
    constexpr unsigned kShareOfByteMutations = 20;
    if (!target->readsGroups || seed % kShareOfByteMutations == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    return mutateGroups({data, size}, seed, mutateBytes).copy(data, maxSize);
}

extern "C" std::size_t LLVMFuzzerCustomCrossOver(const char* data, std::size_t size, const char* otherData,
                                                 std::size_t otherSize, char* result, std::size_t maxSize,
                                                 unsigned seed) {
    const std::string_view input(data, size);
    const std::string_view other(otherData, otherSize);
    if (target->readsGroups)
        return borrowRecords(input, other, seed).copy(result, maxSize);
    // The 1 added to each size avoids a remainder by zero and lets a cut fall at the end. With
    // seed 30 and sizes 10 and 8, the first 8 bytes are joined to the last 4 of the other.
    const std::string spliced =
        std::string(input.substr(0, seed % (size + 1))).append(other.substr(seed / 7 % (otherSize + 1)));
    return spliced.copy(result, maxSize);
}

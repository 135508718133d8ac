/*
 * Records are spread over a fixed array of lists by the mantissas of their coordinates. Different
 * positions may share a list, so a search compares the positions themselves and a removal compares
 * addresses.
 */
#include "module/plotroute/joining/CHashPointLocator.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace sheetwright {
namespace {

constexpr std::uint32_t kGoldenRatio = 0x9E3779B9;

/// The mantissa, spread over 32 bits.
std::uint32_t keyOf(double coordinate) {
    // Zero, infinity and NaN have no usable mantissa. Both signs of zero compare equal, so they
    // need the same key.
    if (!std::isnormal(coordinate))
        return 0;
    int exponent = 0;
    const double mantissa = std::abs(std::frexp(coordinate, &exponent));
    // Sign and exponent are dropped: 3, -3 and 6 all have the mantissa 0.75, which becomes 0.5 and
    // then half the key range.
    return static_cast<std::uint32_t>((mantissa * 2 - 1) * std::numeric_limits<std::uint32_t>::max());
}

} // namespace

CHashPointLocator::Bucket& CHashPointLocator::bucketOf(folium::Point position) {
    // The unsigned product wraps round, and the shift keeps its top 10 bits, an index from 0 to
    // 1023.
    return buckets_[(keyOf(position.x) * keyOf(position.y) * kGoldenRatio) >> (32 - kHashBits)];
}

void CHashPointLocator::remove(const PointRecord& record) {
    bucketOf(record).remove_if([&](const PointRecord* stored) { return stored == &record; });
}

PointRecord* CHashPointLocator::find(folium::Point position) {
    for (PointRecord* record : bucketOf(position))
        if (*record == position)
            return record;
    return nullptr;
}

} // namespace sheetwright

/*
 * Converts a held value by trying the numeric types in turn, since `std::any` gives a value out
 * only under its exact type. The integer conversion goes through the double one and so accepts the
 * same types.
 */
#include "runtime/system/com/Variant.h"

#include <cmath>
#include <limits>

namespace sheetwright {

double Variant::toDouble() const {
    if (isEmpty())
        return 0;
    if (const auto* flag = getIf<bool>())
        return *flag ? -1 : 0;
    if (const auto* number = getIf<std::int32_t>())
        return *number;
    if (const auto* number = getIf<std::uint32_t>())
        return *number;
    if (const auto* number = getIf<std::int16_t>())
        return *number;
    if (const auto* number = getIf<float>())
        return *number;
    return get<double>();
}

std::int32_t Variant::toInt() const {
    using Range = std::numeric_limits<std::int32_t>;
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
    const double number = std::nearbyint(toDouble());
    // Negated so that NaN, which fails both comparisons, is refused as well; the cast below is
    // undefined outside the range.
    if (!(number >= Range::min() && number <= Range::max()))
        throw ComError(DISP_E_TYPEMISMATCH);
    return static_cast<std::int32_t>(number);
}

ComPtr<IUnknown> Variant::toObject() const {
    const auto* object = getIf<ComPtr<IUnknown>>();
    return object ? *object : nullptr;
}

} // namespace sheetwright

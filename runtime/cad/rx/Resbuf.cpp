/*
 * Reads a tagged value as the kind that the caller wants, without throwing: each accessor asks the
 * variant for that kind and falls back to an empty value. Only integers and reals convert into
 * each other.
 */
#include "runtime/cad/rx/Resbuf.h"

#include <algorithm>
#include <cmath>

namespace sheetwright {
namespace {

template <class T>
T valueOrDefault(const Resbuf::Value& value) {
    const T* held = std::get_if<T>(&value);
    return held ? *held : T{};
}

} // namespace

std::int64_t Resbuf::integer() const {
    const double* number = std::get_if<double>(&resval);
    // Rounds to the nearest integer, with halves going away from zero: 2.5 gives 3 and -2.5 gives
    // -3.
    return number ? std::llround(*number) : valueOrDefault<std::int64_t>(resval);
}

double Resbuf::real() const {
    const std::int64_t* number = std::get_if<std::int64_t>(&resval);
    return number ? static_cast<double>(*number) : valueOrDefault<double>(resval);
}

AcGePoint3d Resbuf::point() const {
    return valueOrDefault<AcGePoint3d>(resval);
}

std::u16string_view Resbuf::text() const {
    const std::u16string* text = std::get_if<std::u16string>(&resval);
    return text ? std::u16string_view(*text) : std::u16string_view();
}

AcDbObjectId Resbuf::objectId() const {
    return valueOrDefault<AcDbObjectId>(resval);
}

// The result points into the chain itself, so it lasts only while the chain's items stay in place.
const Resbuf* findGroup(std::span<const Resbuf> chain, int code) {
    const auto found = std::ranges::find(chain, code, &Resbuf::restype);
    return found == chain.end() ? nullptr : &*found;
}

} // namespace sheetwright

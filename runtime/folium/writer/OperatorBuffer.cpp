#include "runtime/folium/writer/OperatorBuffer.h"

#include "runtime/folium/core/Matrices.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

namespace sheetwright::folium {

namespace {

constexpr std::size_t kLongestNumber = 32;
constexpr std::size_t kLongestPathWord = 11; // "-32767.999 "

struct ThreeDigits {
    char digits[3]{};
    std::uint8_t leadingZeros = 0;
    std::uint8_t trailingZeros = 0;
};

constexpr auto kThreeDigits = [] {
    std::array<ThreeDigits, 1000> table;
    for (int n = 0; n < 1000; ++n)
        table[n] = {{char('0' + n / 100), char('0' + n / 10 % 10), char('0' + n % 10)},
                    std::uint8_t((n < 100) + (n < 10) + (n < 1)),
                    std::uint8_t((n % 10 == 0) + (n % 100 == 0) + (n == 0))};
    return table;
}();

constexpr int decimalsOf(std::int64_t scale) {
    int decimals = 0;
    for (; scale > 1; scale /= 10)
        ++decimals;
    return decimals;
}

constexpr std::uint64_t powerOf(std::uint64_t base, int exponent) {
    std::uint64_t power = 1;
    while (exponent-- > 0)
        power *= base;
    return power;
}

/// Up to three digits, or a point and up to three decimals, with room to be copied whole.
struct alignas(8) Piece {
    char text[4]{};
    std::uint8_t length = 0;
};

template <class Make>
constexpr std::array<Piece, 1000> pieceTable(Make make) {
    std::array<Piece, 1000> table;
    for (int n = 0; n < 1000; ++n)
        table[n] = make(kThreeDigits[n]);
    return table;
}

/// A number below a thousand, without leading zeros; nothing for zero.
constexpr auto kWholeDigits = pieceTable([](const ThreeDigits& three) {
    Piece piece;
    for (int i = three.leadingZeros; i < 3; ++i)
        piece.text[i - three.leadingZeros] = three.digits[i];
    piece.length = std::uint8_t(3 - three.leadingZeros);
    return piece;
});

/// Three digits that follow others.
constexpr auto kGroupDigits = pieceTable([](const ThreeDigits& three) {
    return Piece{{three.digits[0], three.digits[1], three.digits[2]}, 3};
});

/// The last three decimals, without the zeros that trail them.
constexpr auto kLastDigits = pieceTable([](const ThreeDigits& three) {
    return Piece{{three.digits[0], three.digits[1], three.digits[2]}, std::uint8_t(3 - three.trailingZeros)};
});

/// The first three decimals, after the point.
constexpr auto kPointedDigits = pieceTable([](const ThreeDigits& three) {
    return Piece{{'.', three.digits[0], three.digits[1], three.digits[2]}, 4};
});

/// The only three decimals, after the point and without the zeros that trail them; nothing for none.
constexpr auto kPointedLastDigits = pieceTable([](const ThreeDigits& three) {
    const bool isNone = three.trailingZeros == 3;
    return Piece{{'.', three.digits[0], three.digits[1], three.digits[2]},
                 std::uint8_t(isNone ? 0 : 4 - three.trailingZeros)};
});

/// Copies the piece's whole room, where the next piece or the space after the number will go.
[[gnu::always_inline]] inline char* put(char* out, const Piece& piece) {
    std::memcpy(out, piece.text, sizeof piece.text);
    return out + piece.length;
}

/// The whole part of a number, without leading zeros; nothing for none.
template <class Size>
[[gnu::always_inline]] inline char* putWhole(char* out, Size whole) {
    if (whole < 1000) [[likely]]
        return put(out, kWholeDigits[whole]);
    if (whole < 1'000'000)
        return put(put(out, kWholeDigits[whole / 1000]), kGroupDigits[whole % 1000]);
    return std::to_chars(out, out + kLongestNumber, whole).ptr;
}

/// Decimals that come in `Groups` groups of three, from the point to the last that is not zero; nothing for
/// none.
template <int Groups, bool IsFirst = true, class Size>
[[gnu::always_inline]] inline char* putDecimals(char* out, Size digits) {
    const auto& last = IsFirst ? kPointedLastDigits : kLastDigits;
    if constexpr (Groups == 1) {
        return put(out, last[digits]);
    } else {
        constexpr auto kRest = static_cast<Size>(powerOf(1000, Groups - 1));
        const Size lead = digits / kRest;
        const Size rest = digits % kRest;
        if (rest == 0)
            return put(out, last[lead]);
        return putDecimals<Groups - 1, false>(put(out, (IsFirst ? kPointedDigits : kGroupDigits)[lead]),
                                              rest);
    }
}

// Writes a number of 1 / Scale, a power of ten, in the fewest characters: "-.25 ", "3 ". Tables spare the
// branches on each digit. Up to three bytes past the number's space are written over.
template <std::int64_t Scale, class Size>
[[gnu::always_inline]] inline char* putDecimal(char* out, bool isNegative, Size size) {
    constexpr int kDecimals = decimalsOf(Scale);
    constexpr int kGroups = (kDecimals + 2) / 3;
    // Zeros that fill the last group, which are then left out like any that trail.
    constexpr auto kFilling = static_cast<Size>(powerOf(10, 3 * kGroups - kDecimals));
    *out = '-';
    out += isNegative;
    out = putDecimals<kGroups>(putWhole(out, size / Scale), size % Scale * kFilling);
    *out = '0'; // for zero, which has neither digits nor decimals
    out += size == 0;
    *out++ = ' ';
    return out;
}

/// The same for a signed number of 1 / Scale, whose size fits in `Size`.
template <std::int64_t Scale, class Size = std::uint64_t>
[[gnu::always_inline]] inline char* putDecimal(char* out, std::int64_t scaled) {
    return putDecimal<Scale>(out, scaled < 0, static_cast<Size>(scaled < 0 ? -scaled : scaled));
}

template <std::int64_t Scale>
[[gnu::always_inline]] inline char* putFixed(char* out, Fixed value) {
    // Within 32 bits for every fixed number, which spares the wider arithmetic.
    static_assert(Scale <= 100'000);
    return putDecimal<Scale, std::uint32_t>(out, (value * Scale + kFixedOne / 2) >> 16);
}

// As putFixed<10'000>. Most of a colour's components are none or all.
inline char* putComponent(char* out, Fixed value) {
    if (value != 0 && value != kFixedOne)
        return putFixed<10'000>(out, value);
    std::memcpy(out, value == 0 ? "0 " : "1 ", 2);
    return out + 2;
}

/// As std::llround for a value well within 64 bits, without a call: the part that the truncation drops is
/// exact in a double.
inline std::int64_t roundedHalfAway(double value) {
    const auto rounded = static_cast<std::int64_t>(value);
    if (std::abs(value - static_cast<double>(rounded)) >= 0.5)
        return value < 0 ? rounded - 1 : rounded + 1;
    return rounded;
}

template <std::int64_t Scale>
char* putDouble(char* out, double value) {
    constexpr double kLargest = 2e9; // readers keep numbers in 32 bits
    if (value == 0) {                // as a matrix that neither turns nor slants has twice
        std::memcpy(out, "0 ", 2);
        return out + 2;
    }
    return putDecimal<Scale>(
        out, std::isnan(value) ? 0 : roundedHalfAway(std::clamp(value, -kLargest, kLargest) * Scale));
}

} // namespace

void OperatorBuffer::grow(std::size_t count) {
    storage_.resize(std::max(2 * storage_.size(), size_ + count));
}

OperatorBuffer& OperatorBuffer::integer(long long value) {
    char* out = reserve(kLongestNumber);
    out = std::to_chars(out, out + kLongestNumber, value).ptr;
    *out++ = ' ';
    return commit(out);
}

OperatorBuffer& OperatorBuffer::fixed(Fixed value) {
    return commit(putFixed<100'000>(reserve(kLongestNumber), value));
}

OperatorBuffer& OperatorBuffer::component(Fixed value) {
    return commit(putComponent(reserve(kLongestNumber), value));
}

OperatorBuffer& OperatorBuffer::matrix(const Matrix& m) {
    char* const out = putFactors(reserve(6 * kLongestNumber), m);
    return commit(putDouble<1000>(putDouble<1000>(out, m.h), m.v));
}

char* OperatorBuffer::putFactors(char* out, const Matrix& m) {
    const std::array factors{m.a, m.b, m.c, m.d};
    SpelledFactors& last = lastFactors_;
    if (last.size == 0 || factors != last.values) {
        // A factor multiplies coordinates of up to five digits, so it needs that many more decimals than
        // they do.
        char* end = last.text.data();
        for (const double factor : factors)
            end = putDouble<100'000'000>(end, factor);
        last.values = factors;
        last.size = static_cast<std::size_t>(end - last.text.data());
    }
    std::memcpy(out, last.text.data(), last.size);
    return out + last.size;
}

void OperatorBuffer::concatenate(const Matrix& m) {
    // Older readers, and PDF/A, take larger numbers only as integers.
    constexpr double kLargestReal = 32767;
    const double largest = std::max({std::abs(m.a), std::abs(m.b), std::abs(m.c), std::abs(m.d)});
    if (std::max({largest, std::abs(m.h), std::abs(m.v)}) <= kLargestReal) {
        matrix(m).op("cm");
        return;
    }
    const double scale = std::floor(largest / kLargestReal) + 1;
    const Matrix whole{scale, 0, 0, scale, std::trunc(m.h), std::trunc(m.v)};
    matrix(whole).op("cm");
    matrix({m.a / scale, m.b / scale, m.c / scale, m.d / scale, (m.h - whole.h) / scale,
            (m.v - whole.v) / scale})
        .op("cm");
}

OperatorBuffer& OperatorBuffer::string(std::string_view bytes) {
    char* out = reserve(2 * bytes.size() + 2);
    *out++ = '(';
    for (const char byte : bytes) {
        if (byte == '(' || byte == ')' || byte == '\\' || byte == '\r')
            *out++ = '\\';
        *out++ = byte == '\r' ? 'r' : byte;
    }
    *out++ = ')';
    return commit(out);
}

void OperatorBuffer::path(PathData data) {
    static constexpr std::array<char, kClosePath + 1> kLetters{'m', 'l', 'c', 0, 0, 'r', 'h'};
    char* out = reserve(kLongestPathWord * data.size() + kLongestNumber);
    for (auto word = data.begin(); word != data.end();) {
        const PathWord pathOperator = *word++;
        for (std::size_t remaining = operandCount(pathOperator); remaining > 0; --remaining)
            out = putFixed<1000>(out, *word++);
        *out++ = kLetters[static_cast<std::size_t>(pathOperator)];
        if (pathOperator == kRectangle)
            *out++ = 'e';
        *out++ = '\n';
    }
    commit(out);
}

void OperatorBuffer::path(PathData data, const Matrix& matrix) {
    std::vector<PathWord> mapped;
    const auto addPoint = [&](double x, double y) {
        const Point point = matrixTransformPoint(matrix, {x, y});
        mapped.insert(mapped.end(), {floatToFixed(point.x), floatToFixed(point.y)});
    };
    for (std::size_t i = 0; i < data.size(); i += 1 + operandCount(data[i])) {
        const auto operand = [&](std::size_t index) { return fixedToFloat(data[i + 1 + index]); };
        if (data[i] != kRectangle) {
            mapped.push_back(data[i]);
            for (std::size_t k = 0; k < operandCount(data[i]); k += 2)
                addPoint(operand(k), operand(k + 1));
            continue;
        }
        for (const Point corner : {Point{0, 0}, Point{1, 0}, Point{1, 1}, Point{0, 1}}) {
            mapped.push_back(corner == Point() ? kMoveTo : kLineTo);
            addPoint(operand(0) + corner.x * operand(2), operand(1) + corner.y * operand(3));
        }
        mapped.push_back(kClosePath);
    }
    path(mapped);
}

} // namespace sheetwright::folium

#include "runtime/folium/writer/OperatorBuffer.h"

#include "runtime/folium/core/Matrices.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <vector>

namespace sheetwright::folium {

namespace {

constexpr std::size_t kLongestNumber = 32;
constexpr std::size_t kLongestPathWord = 11; // "-32767.999 "

// Writes `scaled` / Scale, a power of ten, in the fewest characters: "-.25 ", "3 ".
template <std::int64_t Scale>
char* putDecimal(char* out, std::int64_t scaled) {
    if (scaled < 0)
        *out++ = '-';
    const auto size = static_cast<std::uint64_t>(std::abs(scaled));
    auto fraction = static_cast<std::uint32_t>(size % Scale);
    if (size >= Scale || fraction == 0)
        out = std::to_chars(out, out + kLongestNumber, size / Scale).ptr;
    if (fraction != 0)
        *out++ = '.';
    for (; fraction != 0; fraction = fraction % (Scale / 10) * 10)
        *out++ = static_cast<char>('0' + fraction / (Scale / 10));
    *out++ = ' ';
    return out;
}

template <std::int64_t Scale>
char* putFixed(char* out, Fixed value) {
    return putDecimal<Scale>(out, (value * Scale + kFixedOne / 2) >> 16);
}

template <std::int64_t Scale>
char* putDouble(char* out, double value) {
    constexpr double kLargest = 2e9; // readers keep numbers in 32 bits
    return putDecimal<Scale>(
        out, std::isnan(value) ? 0 : std::llround(std::clamp(value, -kLargest, kLargest) * Scale));
}

} // namespace

char* OperatorBuffer::reserve(std::size_t count) {
    if (storage_.size() - size_ < count)
        storage_.resize(std::max(2 * storage_.size(), size_ + count));
    return storage_.data() + size_;
}

OperatorBuffer& OperatorBuffer::commit(const char* end) {
    size_ = static_cast<std::size_t>(end - storage_.data());
    return *this;
}

OperatorBuffer& OperatorBuffer::raw(std::string_view text) {
    return commit(std::copy(text.begin(), text.end(), reserve(text.size())));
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
    return commit(putFixed<10'000>(reserve(kLongestNumber), value));
}

OperatorBuffer& OperatorBuffer::matrix(const Matrix& m) {
    // A factor multiplies coordinates of up to five digits, so it needs that many more decimals than they do.
    char* out = reserve(6 * kLongestNumber);
    for (const double factor : {m.a, m.b, m.c, m.d})
        out = putDouble<100'000'000>(out, factor);
    return commit(putDouble<1000>(putDouble<1000>(out, m.h), m.v));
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

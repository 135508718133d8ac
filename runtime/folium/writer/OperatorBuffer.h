// The text of a content stream, built without a check or an allocation per character. An operand is followed
// by a space and an operator by a line end.
#pragma once

#include "runtime/folium/api/Numbers.h"
#include "runtime/folium/api/PathData.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace sheetwright::folium {

class OperatorBuffer {
public:
    std::string_view text() const { return {storage_.data(), size_}; }
    void clear() { size_ = 0; }

    OperatorBuffer& raw(std::string_view text) {
        return commit(std::copy(text.begin(), text.end(), reserve(text.size())));
    }
    OperatorBuffer& op(std::string_view name) { return raw(name).raw("\n"); }
    OperatorBuffer& integer(long long value);
    /// With five decimals, which keep all that a fixed number holds.
    OperatorBuffer& fixed(Fixed value);
    /// With four decimals, which keep every 8-bit level.
    OperatorBuffer& component(Fixed value);
    OperatorBuffer& matrix(const Matrix& matrix);
    OperatorBuffer& string(std::string_view bytes);

    /// Points get three decimals.
    void path(PathData data);
    /// For a path that cannot have a matrix of its own in the stream.
    void path(PathData data, const Matrix& matrix);

    /// The "cm" operator.
    void concatenate(const Matrix& matrix);

private:
    /// Where at least `count` characters may be written; `commit` takes the end of what was.
    char* reserve(std::size_t count) {
        if (storage_.size() - size_ < count)
            grow(count);
        return storage_.data() + size_;
    }
    OperatorBuffer& commit(const char* end) {
        size_ = static_cast<std::size_t>(end - storage_.data());
        return *this;
    }
    void grow(std::size_t count);
    /// The four factors of a matrix, from the spelling of the last ones where they are the same: the text
    /// and the glyphs of a line all have one.
    char* putFactors(char* out, const Matrix& matrix);

    std::string storage_;
    std::size_t size_ = 0;

    struct SpelledFactors {
        std::array<double, 4> values{};
        std::array<char, 128> text{};
        std::size_t size = 0; ///< none before the first matrix
    } lastFactors_;
};

} // namespace sheetwright::folium

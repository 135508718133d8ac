// Reads the bytes of a shape font. Past the end every read gives 0, which also ends any shape.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

namespace sheetwright::shx {

class ShxByteReader {
public:
    explicit ShxByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    bool atEnd() const { return position_ >= bytes_.size(); }
    std::size_t position() const { return position_; }
    void seek(std::size_t position) { position_ = std::min(position, bytes_.size()); }
    void skip(std::size_t count) { seek(position_ + count); }

    std::uint8_t byte() { return atEnd() ? 0 : bytes_[position_++]; }
    std::int8_t signedByte() { return static_cast<std::int8_t>(byte()); }

    /// The numbers of the file's index have their low byte first.
    std::uint16_t word() {
        const unsigned low = byte();
        return static_cast<std::uint16_t>(low | byte() << 8);
    }

    std::uint32_t doubleWord() {
        const std::uint32_t low = word();
        return low | std::uint32_t{word()} << 16;
    }

    /// The operands of a shape's commands have their high byte first.
    std::uint16_t operandWord() {
        const unsigned high = byte();
        return static_cast<std::uint16_t>(high << 8 | byte());
    }

    void skipPast(std::uint8_t stop) {
        while (!atEnd() && byte() != stop) {
        }
    }

    void skipZeros() {
        while (!atEnd() && bytes_[position_] == 0)
            ++position_;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

} // namespace sheetwright::shx

// Reads the values of a stored picture: whole little-endian ones, and the packed ones of its light polylines.
// Reading beyond the end gives zeros and marks the stream as broken.
#pragma once

#include "runtime/cad/geometry/AcGePoint3d.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace sheetwright::dxf {

class BitStream {
public:
    explicit BitStream(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    /// Whether the data ran out, or held a number that is none.
    bool isBroken() const { return isBroken_; }
    std::size_t bytesLeft() const { return bytes_.size() - (position_ + 7) / 8; }
    /// The next bytes as a stream of their own.
    BitStream part(std::size_t size);

    std::int32_t integer() { return static_cast<std::int32_t>(littleEndian(4)); }
    double real() { return checked(littleEndian(8)); }
    AcGePoint3d point();
    AcGeVector3d vector() { return point().asVector(); }
    /// No more than the stream holds, whatever the count says.
    std::vector<AcGePoint3d> points(std::int64_t count);
    /// Both end with a zero and are padded to four bytes.
    std::string narrowText();
    std::u16string wideText();

    int packedShort() { return static_cast<int>(packedInteger(2)); }
    std::uint32_t packedLong() { return packedInteger(4); }
    double packedReal();
    /// Only the bytes that differ from the value before are stored.
    double packedReal(double previous);

private:
    std::uint64_t bits(int count);
    std::uint64_t littleEndian(int byteCount);
    std::uint32_t packedInteger(int byteCount);
    double checked(std::uint64_t representation);
    template <class Text>
    Text paddedText();

    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0; ///< In bits.
    bool isBroken_ = false;
};

} // namespace sheetwright::dxf
